// A valid specification survives being put together again, and no path leads out of its drive.

#include "services/file_spec.h"
#include "survival/fuzz/bench.h"

namespace talmerion::fuzz {
namespace {

class FencedFiles : public StandInFiles {
 public:
  std::optional<FileStatus> status(const HostPath& path) override {
    return StandInFiles::status(fenced(path));
  }
  DosResult<std::vector<std::string>> list(const HostPath& directory) override {
    return StandInFiles::list(fenced(directory));
  }
  DosResult<std::string> read(const HostPath& file) override {
    return StandInFiles::read(fenced(file));
  }

 private:
  static const HostPath& fenced(const HostPath& path) {
    // Normalizing resolves the ".." steps before the prefixes are compared; otherwise
    // "<project>/../x" would still start with the project's directory and pass.
    const std::string plain = path.lexically_normal();
    require(plain.starts_with(sampleProject().directory.path().string()) ||
                plain.starts_with(TALMERION_SYSTEM_DIR),
            plain + " is on no drive");
    return path;
  }
};

}  // namespace

void tryInput(std::string_view input) {
  constexpr std::size_t LONGEST_SPEC = 80;
  if (const ParsedSpec spec = FS_PARSE(input); spec.valid() && input.size() <= LONGEST_SPEC) {
    // The joined text may differ from the input, so it is not compared with that. It has to be a
    // fixed point: parsed and joined once more, it must come out the same.
    const std::string joined = FS_JOIN(spec.parts);
    require(FS_PARSE(joined).valid() && FS_JOIN(FS_PARSE(joined).parts) == joined, joined);
  }

  // These live on from one input to the next, and the machine's current directories with them.
  static FencedFiles files;
  static BlindUser user;
  static Machine machine(user, files, sampleProject().settings);
  Dos& dos = machine.dos();
  for (const std::string& path : filesIn(input, 2)) {
    dos.findFiles(path, FileAttribute::Directory);
    dos.readFile(FS_COMPLETE(dos, path));
    // Changing directory comes last, so a directory that the first path sets is in force when the
    // second is tried.
    dos.DOS_CHANGE_DIR(path);
  }
  // Both drives go back to their root, so that the next input does not depend on where this one
  // ended.
  dos.DOS_CHANGE_DIR("C:\\");
  dos.DOS_CHANGE_DIR("S:\\");
}

}  // namespace talmerion::fuzz
