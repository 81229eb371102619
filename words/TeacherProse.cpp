#include <cstdlib>

#include "Tables.h"

namespace words {

const TeacherProse& TeacherProseIn(Language language) {
    switch (language) {
        case Language::Japanese:
            return ja::kTeacherProse;
        case Language::English:
            return en::kTeacherProse;
    }
    std::abort();  // no other value is made
}

}  // namespace words
