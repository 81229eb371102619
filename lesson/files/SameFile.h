// Whether two paths name one file, as the file system knows it: through
// links, links to folders, bind mounts and "..", standard output or error by
// any of their names, and on file systems that fold
// case (a FAT stick, an SMB share), where Class.pdf and class.pdf are one.
// Neither need exist yet: where neither does, the first is made for a moment
// and looked for under the second name.
#pragma once

#include <string>

namespace lesson {

bool SameFile(const std::string& a, const std::string& b);

}  // namespace lesson
