#pragma once

#include <map>
#include <string>

#include "diagcopy/diagcopy.h"
#include "fixture/program_test.h"
#include "messages/msg.h"
#include "services/screen.h"

namespace talmerion::diagcopy {

using namespace Key;

// Files with their bytes by their host paths. A directory is listed only when it is empty.
using Files = std::map<std::string, std::string>;

inline Files filesIn(const TemporaryDirectory& drive) {
  Files found;
  for (const std::string& entry : drive.entries()) {
    if (entry.starts_with("repository.") || entry == "TX.PTR") continue;
    if (!entry.ends_with('/')) {
      found[entry] = drive.read(entry);
    } else if (std::filesystem::is_empty(drive.path() / entry)) {
      found[entry] = "";
    }
  }
  return found;
}

using talmerion::operator+;

// The files on the right hold over those on the left.
inline Files operator+(const Files& left, Files right) {
  right.insert(left.begin(), left.end());
  return right;
}

// One script out of the stages of a dialogue.
inline Script inTurn(std::initializer_list<Script> stages) {
  Script whole;
  for (const Script& stage : stages) whole = std::move(whole) + stage;
  return whole;
}

inline Step cursorAt(int row, int column) {
  return check([=](const Display& display) {
    EXPECT_EQ(std::pair(display.cursorRow, display.cursorColumn), std::pair(row, column))
        << screenText(display);
  });
}

// Drive A is a directory of its own, B has lost its directory, and D is another letter for C.
class DiagcopyTest : public ProgramTest {
 protected:
  DiagcopyTest() : ProgramTest(TRANSACTION) {
    settings.drives['A'] = driveA.path();
    settings.drives['B'] = driveA.path() / "gone";
    settings.drives['D'] = directory.path();
  }

  // Drive C is to hold these files and no others.
  void startWith(const Files& wanted) {
    for (const std::string& entry : directory.entries()) {
      std::filesystem::remove_all(directory.path() / entry);
    }
    for (const auto& [name, bytes] : wanted) directory.write(name, bytes);
  }
  Files onDisk() const { return filesIn(directory); }

  // Opens a screen from the menu, plays the script there and leaves.
  void copying(const std::string& type, Script script) { onScreen(type, "C", std::move(script)); }
  void deleting(const std::string& type, Script script) { onScreen(type, "D", std::move(script)); }

  // The keys are to lead to the error, on the copy screen ("C") or the delete screen ("D").
  void expectRefusal(const std::string& type, const char* choice, Script keys, Msg error) {
    SCOPED_TRACE(type + ", message " + std::to_string(static_cast<int>(error)));
    onScreen(type, choice, std::move(keys) + refused(error));
  }

  // Plays the script once for every change that its last key makes to the disk, failing that one
  // change. `inspect` is told whether the program showed the error.
  void failEachChange(const std::string& type, const Files& start, const Script& script,
                      std::string_view error, const std::function<void(bool reported)>& inspect) {
    for (int change = 1;; ++change) {
      SCOPED_TRACE("change " + std::to_string(change));
      startWith(start);
      bool reported = false;
      Script whole(script.begin(), script.end() - 1);
      whole.push_back(check([&](const Display&) { files.failChange(change); }));
      whole.push_back(script.back());
      whole.push_back(check([&](const Display& display) {
        reported = rowText(display, MESSAGE_ROW).find(error) != std::string::npos;
      }));
      runAndHangUp("S: " + type, whole);
      files.mend();
      if (!files.hasFailed()) {
        EXPECT_GT(change, 1);
        return;
      }
      inspect(reported);
    }
  }

  TemporaryDirectory driveA;

 private:
  void onScreen(const std::string& type, const char* choice, Script script) {
    run("S: " + type,
        inTurn({{choice, Enter}, std::move(script), {Esc, shows("Copy or delete?"), Esc}}));
  }
};

}  // namespace talmerion::diagcopy
