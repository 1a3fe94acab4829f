/*
 * Ties key names to members of the model through overloads that take a visitor. When a value or a
 * nested list arrives, the parser runs an overload with a KeyFinder, to learn whether the key is
 * the object's own name or a list to read as it comes. When the object ends, it runs the same
 * overload with a KeyReader, which checks and stores the scalar values. The KeyReader notes the
 * keys it is asked for and refuses others, so a key without a line here stops the import.
 */
#pragma once

// The keys of every object of an exchange file, written once for both directions: `keys` either
// fills the object from the file or writes it out. The key that names an object comes first.

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// The period field of the entity form is one character shorter than the stored item.
inline constexpr int MAX_PERIOD_LENGTH = 16;

void describe(auto& keys, Item& item) {
  DITEM& record = item.record;
  // Reading the name moves the place from "item number 3" to the item's name, so refusals from the
  // lines below use it.
  keys.ownNames("names", item.names);
  keys.addition("ref", record.DIREF);
  keys.addition("amended", record.DIAMEND);
  keys.capitals("format", record.DIFORMAT);
  // When read, a missing length becomes 0, and one above 32767 is refused.
  keys.number("length", record.DILENGTH);
  keys.capitals("picture", record.picture);
  keys.choice("sign", record.sign, " YN");
  keys.choice("rounding", record.rounding, " YN");
  keys.choice("packing", record.packing, " YN");
  keys.choice("justification", record.justification, " LCR");
  keys.text("text1", record.text1);
  keys.text("text2", record.text2);
  keys.lines("description", item.description);
}

void describe(auto& keys, Composite& composite) {
  keys.ownName("name", composite.name);
  keys.names("parts", composite.parts);
}

void describe(auto& keys, EntityItem& item) {
  EDIXR& link = item.link;
  keys.ownName("name", item.name);
  keys.addition("ref", link.EDREF);
  keys.capitals("role", link.EDROLE);
  keys.flag("key", link.EDKEY);
  // The file has a number and the record a character: 1 is read as '1', and 0 or no key as
  // NO_GROUP.
  keys.group("group", link.EDCOMP);
  keys.flag("optional", link.EDOPTNL);
  keys.text("comment", link.comment);
}

void describe(auto& keys, Entity& entity) {
  ENTITY& record = entity.record;
  keys.ownName("name", record.ENNAME);
  keys.addition("ref", record.ENREF);
  keys.addition("amended", record.ENDATE);
  keys.flag("operational_master", record.ENOPMAS);
  keys.flag("entry_point", record.entryPoint);
  keys.number("length", record.ENLENGTH);
  keys.capitals("period", record.ENVOLPER, MAX_PERIOD_LENGTH);
  // Volumes are text in the file, so a bare 1200 is refused and "1200" is taken.
  keys.volume("insertions", record.ENINS);
  keys.volume("amendments", record.ENAMEND);
  keys.volume("deletions", record.ENDELETE);
  keys.volume("records", record.ENRECS);
  keys.lines("description", entity.description);
  keys.objects("items", entity.items);
}

void describe(auto& keys, Relationship& relationship) {
  RELSHIP& record = relationship.record;
  keys.ownName("name", record.RENAME);
  keys.addition("ref", record.REREF);
  keys.name("master", relationship.master);
  keys.name("detail", relationship.detail);
  keys.capitals("role", record.role);
  keys.flag("optional", record.optional);
  keys.flag("one_to_one", record.RESINGLE);
  keys.volume("minimum", record.minimum);
  keys.volume("maximum", record.maximum);
  keys.average("average", record.average);
  keys.text("comment", record.comment);
  keys.lines("description", relationship.description);
}

void describe(auto& keys, Diagram& diagram) {
  keys.ownName("name", diagram.record.LDNAME);
  keys.addition("amended", diagram.record.LDSAMEND);
  keys.objects("entities", diagram.entities);
  keys.objects("relationships", diagram.relationships);
}

void describe(auto& keys, Field& field) {
  keys.ownName("name", field.name);
  keys.capitals("role", field.role);
  keys.flag("key", field.key);
  keys.group("group", field.group);
  keys.flag("optional", field.optional);
}

void describe(auto& keys, Relation& relation) {
  RELATION& record = relation.record;
  keys.ownName("name", record.RLNAME);
  keys.addition("ref", record.RLREF);
  // With no blank among the letters this key is required, unlike the choices of an item; "r" is
  // read as 'R'.
  keys.choice("set", record.RLNSET, "RO");
  keys.text("state", record.RLSTATE);
  keys.number("level", record.RLNORMLV);
  keys.objects("fields", relation.fields);
}

// The lists that import skips need no line here: the parser keeps their keys out of the values it
// checks.
void describe(auto& keys, Model& model) {
  keys.objects("items", model.items);
  keys.objects("composites", model.composites);
  keys.objects("diagrams", model.diagrams);
  keys.objects("relations", model.relations);
}

}  // namespace talmerion::exchange
