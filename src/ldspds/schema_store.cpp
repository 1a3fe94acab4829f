/*
 * Writes the schema record, keyword settings and description lines through the repository's
 * current positions. Callers must first make the intended object the owner of PDEXTENS, or save
 * the records in slots, before calling.
 */
#include "ldspds/schema_store.h"

#include "ldspds/slots.h"
#include "schema/pds.h"
#include "schema/system.h"

namespace talmerion::ldspds {

void SchemaStore::SG_MAKE_SCHEMA(std::string_view name, std::string_view today) {
  DBCHECKX(db_.DML_CREATE_RECORD("PDSCHEMA", PDSCHEMA{name, "CUL", today}), OK, 6);
  // Makes the new schema the current owner of its three sets. They are still empty, so reaching
  // the end is the normal result.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDRECS,PDSNAMES"), OK_OR_END, 260);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDSETS,PDSNAMES"), OK_OR_END, 261);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDARES,PDSNAMES"), OK_OR_END, 262);
}

void SchemaStore::SG_PUT_EXTENSION(std::string_view keyword, std::string_view value,
                                   CALL_SITE_NUMBER site) {
  if (!value.empty()) DBCHECKX(db_.DML_CREATE_RECORD("PDEXTEN", PDEXTEN{keyword, value}), OK, site);
}

std::string SchemaStore::SG_GET_EXTENSION(std::string_view keyword, CALL_SITE_NUMBER site) {
  // A setting that was left out for being empty reads back as empty, too.
  if (!found(db_.DML_FIND_BY_KEY("PDEXTENS", keyword), site)) return {};
  return DBCHECKX(db_.DML_GET_ITEM("PDXVALUE"), OK, site);
}

void SchemaStore::SG_COPY_DESCRIPTION(CURRENCY_SLOT source, CURRENCY_SLOT destination,
                                      CALL_SITE_NUMBER base) {
  for (bool more = found(db_.DML_FIND_FIRST_OF_SLOT("DESCRIPS", source), base); more;
       more = found(db_.DML_FIND_NEXT("DESCRIPS"), base + 8)) {
    const DESCLINE line = DBCHECKX(db_.DML_GET_MEMBER<DESCLINE>("DESCRIPS"), OK, base + 3);
    // Appending moves the position in DESCRIPS to the destination, so the source line is saved
    // here and restored at the end of the loop. Without that, DML_FIND_NEXT would go on in the
    // wrong description.
    DBCHECKX(db_.DML_SAVE_MEMBER("DESCRIPS", DESCRIPTION_LINE_SLOT), OK, base + 2);
    DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT("DESCRIPS", destination), OK_OR_END, base + 4);
    // Stands on the last line, so that the new one is connected after the existing ones.
    DBCHECKX(db_.DML_FIND_LAST("DESCRIPS"), OK_OR_END, base + 5);
    DBCHECKX(db_.DML_CREATE_RECORD("DESCLINE", line), OK, base + 5);
    DBCHECKX(db_.DML_CONNECT("DESCRIPS"), OK, base + 6);
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT("DESCRIPS", DESCRIPTION_LINE_SLOT), OK, base + 7);
  }
}

}  // namespace talmerion::ldspds
