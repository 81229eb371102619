/*
 * Gives the Japanese window title, with a variant for when there is no sound device.
 */
#include "words/WindowWords.h"

namespace words::ja {

// The slot in withoutSound comes first, so the title still leads and the note follows it.
constexpr WindowWords kWindowWords{
    .caption = "玉突きシミュレーション",
    .withoutSound = "{}（音が出ません: サウンドの装置がありません）",
};

}  // namespace words::ja
