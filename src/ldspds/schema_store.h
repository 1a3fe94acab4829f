#pragma once

#include <string>
#include <string_view>

#include "services/repository_access.h"

namespace talmerion::ldspds {

// Stores what all objects of a schema have in common: their schema, settings and descriptions.
class SchemaStore {
 public:
  explicit SchemaStore(Database& db) : db_(db) {}

  // Creates the schema as the owner of PDRECS, PDSETS and PDARES.
  void SG_MAKE_SCHEMA(std::string_view name, std::string_view today);

  // A setting of the current owner of PDEXTENS. An empty value is one that is not stored.
  void SG_PUT_EXTENSION(std::string_view keyword, std::string_view value, CALL_SITE_NUMBER site);
  std::string SG_GET_EXTENSION(std::string_view keyword, CALL_SITE_NUMBER site);

  // Appends the description of one record to that of another. Its call sites count from `base`.
  void SG_COPY_DESCRIPTION(CURRENCY_SLOT source, CURRENCY_SLOT destination, CALL_SITE_NUMBER base);

 private:
  Database& db_;
};

}  // namespace talmerion::ldspds
