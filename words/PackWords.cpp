#include <cstdlib>

#include "Tables.h"

namespace words {

const PackWords& PackWordsIn(Language language) {
    switch (language) {
        case Language::Japanese:
            return ja::kPackWords;
        case Language::English:
            return en::kPackWords;
    }
    std::abort();  // no other value is made
}

}  // namespace words
