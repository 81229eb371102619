// All of the program's variables, in one record that every routine reads and
// writes. Numbers are single precision and only ever hold whole numbers;
// texts are code page 932.
#pragma once

#include <string>

namespace simulation {

struct SimState {
    float SX = 0, SY = 0;            // the table's bottom-left corner, (40, 370)
    float EX = 0, EY = 0;            // its right edge and top edge
    float YOKO = 0, TATE = 0;        // width and height in cells, 1 to 9
    float X = 0, Y = 0;              // the ball's centre
    float JYOU = 0;                  // the ball's DirectionCode
    float SP = 0;                    // speed: 0 fast, 1 slow
    float HO = 0;                    // grid: 1 shown, 0 hidden
    float KISEKI = 0;                // trace: 0 shown, 1 hidden
    float MM = 0;                    // column offset of the right-hand texts, 30
    float A = 0;                     // code of the first byte of KeyText
    std::string KeyText;             // the last key read
    std::string YokoText, TateText;  // YOKO and TATE as decimal text
    std::string S1, S2, S3, S4;      // the option panel's value texts
    float I = 0;                     // counter of the grid lines and the delays
    float J = 0;                     // counter of the closing pause
    float L = 0;                     // counter of the table border's offsets
};

}  // namespace simulation
