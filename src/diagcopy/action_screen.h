#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/key_code.h"
#include "diagcopy/file_utilities.h"
#include "diagcopy/name_picker.h"
#include "platform/dos/dos.h"
#include "services/field_table.h"
#include "services/forms.h"
#include "services/message_file.h"
#include "services/questions.h"

namespace talmerion::diagcopy {

// What every screen of a run works with.
struct Workspace {
  std::string type;
  Forms& forms;
  Dos& dos;
  FileUtilities& files;
  NamePicker& picker;
  Questions& questions;
};

inline constexpr int TYPE_ROW = 2;

// A copy or a delete screen: a few fields, each checked before the cursor may pass it, and an
// action that runs when the last one is passed. Fields are numbered from 1.
class ActionScreen {
 public:
  virtual ~ActionScreen() = default;

  // Carries out one action after another until Esc.
  void run();

 protected:
  enum class Holds {
    Name,          // of a set, or of a diagram of a type without sets
    DiagramOfSet,  // the field before it names the set
    ProcessOfSet,  // likewise
  };

  struct Layout {
    Msg message;
    int listTop;
    FIELD_TABLE table;
    std::vector<Holds> contents;
  };

  // How the screen goes on after its action.
  struct Sequel {
    int current;
    std::vector<int> emptied = {};
  };

  using Refusal = std::optional<Msg>;
  static Refusal unless(bool acceptable, Msg message);

  ActionScreen(const Workspace& workspace, Layout layout);

  const std::string& text(int field) const { return texts_.at(field - 1); }

  // Why the field cannot be passed. The fields before it have been, and a mandatory one is filled.
  virtual Refusal validate(int field) = 0;
  virtual Sequel act() = 0;

  // Shows the error of a copy or a delete that failed.
  void reportCopy(DosError result);
  void reportDelete(DosError result);

  const std::string type;
  Forms& forms;
  Dos& dos;
  FileUtilities& files;
  Questions& questions;

 private:
  Holds contentOf(int field) const { return layout_.contents.at(field - 1); }
  Field placeOf(int field) const;
  void draw();
  void setText(int field, std::string text);
  KEY_CODE editField(int field);
  bool pickInto(int field);
  bool passes(int field);
  int accept(int field);

  NamePicker& picker_;
  Layout layout_;
  std::vector<std::string> texts_;
};

}  // namespace talmerion::diagcopy
