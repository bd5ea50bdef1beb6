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
