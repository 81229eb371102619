// The languages the words tables are given in. The program's own screen, and
// so what the narrator says of it, is Japanese; the teacher's material is in
// each of them.
#pragma once

namespace words {

enum class Language { Japanese, English };

}  // namespace words
