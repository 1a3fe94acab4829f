/*
 * Swaps a set's pictures for new ones through a numbered ~COPY directory. The caller runs create,
 * then add for each picture it writes, then replacePictures; add builds its paths from the
 * directory that create stores. New files wait with the extension NEW and former ones are kept as
 * OLD, and the OLD ones are deleted only after every rename has succeeded.
 */
#include "diagcopy/staging_area.h"

#include <algorithm>
#include <ranges>

#include "diagcopy/process_numbers.h"
#include "services/file_spec.h"
#include "services/picture_names.h"

namespace talmerion::diagcopy {
namespace {

constexpr std::string_view NEW = "NEW";
constexpr std::string_view OLD = "OLD";

}  // namespace

StagingArea::~StagingArea() {
  if (directory_.empty()) return;
  deleteAll(NEW);
  // DOS does not remove a directory that still holds files, so OLD pictures left by a failed undo
  // keep it in place.
  dos_.DOS_REMOVE_DIR(directory_);
}

DosError StagingArea::create() {
  // One that an interrupted copy left behind may hold the only version of a picture.
  std::string path;
  int number = 0;
  do {
    path = pathIn(set_, "~COPY" + std::to_string(++number));
  } while (dos_.isNameTaken(path));

  const DosError error = dos_.DOS_MAKE_DIR(path);
  // Stored only on success, because the destructor takes an empty directory_ to mean that there is
  // nothing to clear up.
  if (error == DOS_OK) directory_ = path;
  return error;
}

std::string StagingArea::add(std::string_view name) {
  movesIn_.push_back({pathIn(directory_, withExtension(name, NEW)), picturePath(set_, name)});
  return movesIn_.back().from;
}

DosError StagingArea::replacePictures() {
  auto [error, moves] = movesOut();
  if (error != DOS_OK) return error;
  moves.insert(moves.end(), movesIn_.begin(), movesIn_.end());

  // The top picture leaves first and arrives last: a mixture of old and new is never a set.
  const std::string top = FD_PICTURE_PATH(set_, TOP_PROCESS);
  // Stable, so that old pictures still leave before new ones take their names. Out 1, out top, in
  // top, in 1 becomes out top, out 1, in 1, in top.
  std::ranges::stable_partition(moves, [&](const Move& move) { return move.from == top; });
  std::ranges::stable_partition(moves, [&](const Move& move) { return move.to != top; });

  error = carryOut(moves);
  if (error == DOS_OK) deleteAll(OLD);
  return error;
}

DosResult<std::vector<StagingArea::Move>> StagingArea::movesOut() const {
  const auto [error, pictures] = dos_.findFiles(picturePath(set_, "*"), FileAttribute::Normal);
  // A set without pictures is no error; it just has nothing to move out.
  if (error != DOS_OK && error != DOS_NO_MORE_FILES) return {error};
  std::vector<Move> moves;
  for (const FoundFile& picture : pictures) {
    // Refused here, before the first rename, so nothing has to be undone.
    if (picture.attribute == FileAttribute::ReadOnly) return {DOS_ACCESS_DENIED};
    const std::string name = picture.name.substr(0, picture.name.find('.'));
    moves.push_back({pathIn(set_, picture.name), pathIn(directory_, withExtension(name, OLD))});
  }
  return {DOS_OK, std::move(moves)};
}

DosError StagingArea::carryOut(const std::vector<Move>& moves) {
  for (std::size_t done = 0; done < moves.size(); ++done) {
    const DosError error = dos_.DOS_RENAME_FILE(moves[done].from, moves[done].to);
    if (error == DOS_OK) continue;
    // Undoes the finished renames, latest first: if the third fails, done is 2 and the second is
    // reversed before the first. A failed undo ends the attempt, and the original error is still
    // returned.
    for (const Move& move : moves | std::views::take(done) | std::views::reverse) {
      if (dos_.DOS_RENAME_FILE(move.to, move.from) != DOS_OK) break;
    }
    return error;
  }
  return DOS_OK;
}

void StagingArea::deleteAll(std::string_view extension) {
  const auto found =
      dos_.findFiles(pathIn(directory_, withExtension("*", extension)), FileAttribute::Normal);
  for (const FoundFile& file : found.value) dos_.DOS_DELETE_FILE(pathIn(directory_, file.name));
}

}  // namespace talmerion::diagcopy
