# The unit tests that build for Windows too (they run under wine there).
set(UNIT_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(CONSOLE_TESTS CanvasTest.cpp ChangedRowsTest.cpp TextGridTest.cpp Cp932Test.cpp TrapsTest.cpp PacerTest.cpp
  FrameLayoutTest.cpp ConsoleValuesTest.cpp DrawnRowsTest.cpp PixelOrderTest.cpp NumberTextTest.cpp)
set(SIMULATION_TESTS StartScreenTest.cpp SizingTest.cpp BallRunTest.cpp EndPromptTest.cpp
  FunctionKeysTest.cpp KeyStormTest.cpp ScreenWordsTest.cpp LiveLoopTest.cpp)
list(TRANSFORM CONSOLE_TESTS PREPEND "${UNIT_DIR}/")
list(TRANSFORM SIMULATION_TESTS PREPEND "${UNIT_DIR}/")
