# The level drawing fuzz target: its seed inputs replayed by a plain test program in every test
# run, and with -DQUARVENT_FUZZ=ON the libFuzzer program level_drawing_fuzz. For that, configure
# with clang and the code under test instrumented:
#   cmake -S . -B build-fuzz -G Ninja -DQUARVENT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
#     -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
#   cmake --build build-fuzz --target level_drawing_fuzz
#   build-fuzz/tests/level_drawing_fuzz -max_len=2048 new-inputs/ tests/fuzz/corpus/level_drawing
set(QUARVENT_LEVEL_DRAWING_CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/level_drawing)

add_executable(level_drawing_replay
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_fuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/level_drawing_replay.cpp)
target_link_libraries(level_drawing_replay PRIVATE quarvent_game)
file(GLOB QUARVENT_LEVEL_DRAWING_SEEDS ${QUARVENT_LEVEL_DRAWING_CORPUS}/*)
add_test(NAME fuzz.level_drawing.seeds COMMAND level_drawing_replay ${QUARVENT_LEVEL_DRAWING_SEEDS})

if(QUARVENT_FUZZ)
  add_executable(level_drawing_fuzz ${CMAKE_CURRENT_LIST_DIR}/level_drawing_fuzz.cpp)
  target_link_libraries(level_drawing_fuzz PRIVATE quarvent_game)
  target_compile_options(level_drawing_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(level_drawing_fuzz PRIVATE -fsanitize=fuzzer)
endif()
