# Warnings are errors in our own targets only; third-party headers come in as SYSTEM.
# The browser build (clang and another C++ library) shows its warnings without
# failing on them: the desktop build is where they are enforced.
function(tw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers)
  if(NOT EMSCRIPTEN)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
