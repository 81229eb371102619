#include <cstdlib>

#include "Tables.h"

namespace words {

const Messages& MessagesIn(Language language) {
    switch (language) {
        case Language::Japanese:
            return ja::kMessages;
        case Language::English:
            return en::kMessages;
    }
    std::abort();  // no other value is made
}

}  // namespace words
