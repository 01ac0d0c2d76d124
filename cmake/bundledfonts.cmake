# The fonts the app and the activity program bundle are not committed:
# scripts/setup.sh copies them into assets/fonts. A build configured without them
# would run on fallback faces with blank icons, so configuring stops instead.
#
# Also runs as a script, for its test:
#   cmake -DLARDERLY_FONTS_DIR=<folder> -P cmake/bundledfonts.cmake

# Always copied by the set-up from Debian packages.
set(LARDERLY_REQUIRED_FONTS
    Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf
    MaterialIcons-Regular.ttf)
# Fetched from the network by the set-up, which goes on without it; the display
# styles then fall back to a serif face.
set(LARDERLY_OPTIONAL_FONTS Fraunces-Medium.woff)

function(larderly_require_bundled_fonts dir)
    set(missing)
    foreach(font IN LISTS LARDERLY_REQUIRED_FONTS)
        if(NOT EXISTS "${dir}/${font}")
            list(APPEND missing ${font})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " names)
        message(FATAL_ERROR
            "Bundled fonts missing from ${dir}: ${names}.\n"
            "Run scripts/setup.sh (it copies them there), then configure again.")
    endif()
    foreach(font IN LISTS LARDERLY_OPTIONAL_FONTS)
        if(NOT EXISTS "${dir}/${font}")
            message(WARNING "${font} is not in ${dir}: display text falls back to a serif face. "
                            "scripts/setup.sh fetches it when the network allows.")
        endif()
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED LARDERLY_FONTS_DIR)
    larderly_require_bundled_fonts("${LARDERLY_FONTS_DIR}")
endif()
