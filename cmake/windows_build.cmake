# The Windows console build: the platform in src/windows, the pieces of the
# terminal implementation that hold no Unix code (the code page 437 table,
# scan codes and key forms, the mouse driver model, the cell buffer, the
# notice layout, the tick arithmetic, the numbers of failures by step, the
# PC nobody sees that --set types on), one
# static zorvcfg.exe, and the unit tests that run under Wine.
set(zorv_shared_terminal_sources
    src/terminal/charset/cp437.cpp
    src/terminal/presenter/notice_lines.cpp
    src/terminal/decoder/scan_codes.cpp
    src/terminal/decoder/plain_keys.cpp
    src/terminal/input/mouse_model.cpp
    src/terminal/presenter/terminal_video.cpp
    src/terminal/services/unseen_pc.cpp
    src/terminal/services/monotonic_ticks.cpp
    src/terminal/services/errno_numbers.cpp)
add_library(zorv_shared_terminal STATIC ${zorv_shared_terminal_sources})
target_include_directories(zorv_shared_terminal PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zorv_shared_terminal PUBLIC zorv_platform)

zorv_library(zorv_windows windows zorv_shared_terminal zorv_platform)
# Wide-character Win32 calls throughout.
target_compile_definitions(zorv_windows PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

# One file to copy: the C and C++ run times and the threads library inside.
add_executable(zorvcfg src/app/main.cpp)
target_link_libraries(zorvcfg PRIVATE zorv_app zorv_windows)
target_compile_definitions(zorvcfg PRIVATE ZORVCFG_VERSION="${PROJECT_VERSION}")
target_link_options(zorvcfg PRIVATE -static)

if(ZORV_TESTS)
  enable_testing()
  include(cmake/googletest_source.cmake)
  file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_library(zorv_fake_pc STATIC ${support_sources})
  target_include_directories(zorv_fake_pc PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(zorv_fake_pc PUBLIC zorv_platform)

  # One program per folder; each runs whole under Wine as one test.
  function(zorv_windows_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(tests_${folder} ${sources})
    target_link_libraries(tests_${folder} PRIVATE zorv_fake_pc ${ARGN} GTest::gtest_main
                                                  GTest::gmock)
    target_link_options(tests_${folder} PRIVATE -static)
    add_test(NAME windows.${folder} COMMAND tests_${folder} --gtest_brief=1)
    set_tests_properties(windows.${folder} PROPERTIES LABELS windows TIMEOUT 300)
  endfunction()
  zorv_windows_tests(windows zorv_windows zorv_app)
  # The toolkit's own tests on the fake PC, built by the Windows compiler.
  zorv_windows_tests(screen zorv_screen)
  zorv_windows_tests(input zorv_input)
  zorv_windows_tests(util zorv_util)
  zorv_windows_tests(form zorv_app)
  zorv_windows_tests(fields zorv_app)
  zorv_windows_tests(app zorv_app)
endif()

# zorvcfg.exe under Wine in tmux; 77: Wine cannot start here, and says so.
if(ZORV_TESTS)
  file(GLOB wine_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/*_test.sh)
  foreach(script ${wine_scripts})
    get_filename_component(test_name ${script} NAME_WE)
    add_test(NAME wine.${test_name} COMMAND bash ${script} $<TARGET_FILE:zorvcfg>)
    set_tests_properties(wine.${test_name} PROPERTIES LABELS wine TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
endif()
