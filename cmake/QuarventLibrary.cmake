# Each library publishes its own folder and nothing else: a user reaches `game/rules.h` only by
# linking quarvent_game. The folder is linked into an include root of its own in the build tree,
# so the project root is never on a library's include path.
function(quarvent_publish_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The headers that most files of a Qt-heavy target include, parsed once per target instead of
# once per file: the larger part of building the window and its tests. clang's precompiled
# headers also carry the templates instantiated, and pay off even with unity files; GCC's are
# large files that cost more to write than the few unity files of a target save, so the test
# preset, which compiles with GCC as unity files, turns them off.
function(quarvent_precompile_qt_headers target)
  target_precompile_headers(${target} PRIVATE
    <QApplication> <QImage> <QString> <QTimer> <QWidget> <functional> <memory> <string> <vector>)
endfunction()

# The same for a test program: GoogleTest besides, and Qt's test helpers where it uses Qt.
function(quarvent_precompile_test_headers target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <string> <vector> <filesystem>)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries MATCHES "window|Qt6")
    quarvent_precompile_qt_headers(${target})
    target_precompile_headers(${target} PRIVATE <QTest> <QMessageBox>)
  endif()
endfunction()
