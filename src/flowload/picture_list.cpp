/*
 * Turns the files of a set's directory into a list of pictures in loading order, each with its
 * process and whether it is in use. Names decide which process a file expands; the contents are
 * then read to see which expansions are drawn somewhere. Paths link the two, compared as plain
 * text.
 */
#include "flowload/picture_list.h"

#include <algorithm>
#include <set>

#include "flowload/numbering.h"
#include "flowload/picture_reader.h"
#include "services/file_spec.h"
#include "services/picture_names.h"
#include "services/transaction.h"

namespace talmerion::flowload {
namespace {

constexpr std::size_t MAX_PICTURES = 199;
constexpr int TOO_MANY_PICTURES = 13;

void markExpansionsInUse(Dos& dos, std::string_view directory,
                         std::vector<PICTURE_ENTRY>& pictures) {
  // Gathered from all the pictures before any is marked, since a picture may be drawn by one that
  // comes later in the list. Pictures that are themselves unused contribute too.
  std::set<std::string> drawn;
  for (const PICTURE_ENTRY& picture : pictures) {
    for (const std::string& number : processNumbersIn(dos.readLines(picture.path).value)) {
      std::string expansion = UT_PICTURE_PATH(directory, number);
      // A picture that draws its own process does not thereby count as used.
      if (expansion != picture.path) drawn.insert(std::move(expansion));
    }
  }
  for (PICTURE_ENTRY& picture : pictures) picture.used |= drawn.contains(picture.path);
}

}  // namespace

std::string UT_PICTURE_PATH(std::string_view directory, std::string_view processNumber) {
  return picturePath(directory, DFD_PICTURE_NAME(directory, processNumber));
}

std::string UT_TOP_PICTURE_PATH(std::string_view directory) {
  return picturePath(directory, directory);
}

std::string UT_PICTURE_PROCESS(std::string_view fileName) {
  if (!fileName.starts_with(EXPANSION_MARK)) return std::string(TOP_PROCESS);
  const std::string_view name = fileName.substr(0, fileName.rfind('.'));
  const std::string number = processNumberOf({}, name);
  // A name that is nothing but the mark gives an empty number, and UT_LIST_PICTURES drops such
  // entries.
  return number.empty() && name.size() > 1 ? std::string(name) : number;
}

bool UT_FILE_EXISTS(Dos& dos, std::string_view path) {
  return dos.findFiles(path, FileAttribute::Directory).ok();
}

std::vector<PICTURE_ENTRY> UT_LIST_PICTURES(Dos& dos, std::string_view directory) {
  const auto files = dos.findFiles(picturePath(directory, "*"), FileAttribute::Directory).value;
  if (files.size() > MAX_PICTURES) {
    FM_FATAL_ERROR(TOO_MANY_PICTURES, 0, "Too many DFD files in set");
  }
  std::vector<PICTURE_ENTRY> pictures;
  pictures.reserve(files.size());
  for (const FoundFile& file : files) {
    pictures.push_back({UT_PICTURE_PROCESS(file.name), pathIn(directory, file.name),
                        !file.name.starts_with(EXPANSION_MARK)});
  }
  // At this point only files without the expansion mark are flagged as used, so none means that
  // the top picture is missing. The test must therefore come before the expansions are marked.
  if (std::ranges::none_of(pictures, &PICTURE_ENTRY::used)) {
    pictures.push_back({std::string(TOP_PROCESS), UT_TOP_PICTURE_PATH(directory), true});
  }
  markExpansionsInUse(dos, directory, pictures);
  std::erase_if(pictures, [](const PICTURE_ENTRY& it) { return it.processNumber.empty(); });
  // Stable, so several top pictures, which share one process number, keep the order in which they
  // were found.
  std::ranges::stable_sort(pictures, UT_PROCESS_BEFORE, &PICTURE_ENTRY::processNumber);
  return pictures;
}

}  // namespace talmerion::flowload
