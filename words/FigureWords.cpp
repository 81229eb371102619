#include <cstdlib>

#include "Tables.h"

namespace words {

const FigureWords& FigureWordsIn(Language language) {
    switch (language) {
        case Language::Japanese:
            return ja::kFigureWords;
        case Language::English:
            return en::kFigureWords;
    }
    std::abort();  // no other value is made
}

}  // namespace words
