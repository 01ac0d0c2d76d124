# The recipe pictures are drawn at build time by tools/recipepictures from the
# Noto emoji set that scripts/setup.sh fetches into assets/emoji/noto, and bundled
# as ":/assets/images/recipes/<file>". The files are the ones the recipe emoji
# table names; they are redrawn when the table, the tool or the set changes.

set(LARDERLY_EMOJI_DIR ${PROJECT_SOURCE_DIR}/assets/emoji/noto)
# Twice the largest place a picture is shown at: the recipe detail's cut-out, 288 high.
set(LARDERLY_RECIPE_PICTURE_SIZE 576)

function(larderly_add_recipe_pictures target)
    foreach(input icons.json chars.json)
        if(NOT EXISTS ${LARDERLY_EMOJI_DIR}/${input})
            message(FATAL_ERROR
                "The Noto emoji set is missing from ${LARDERLY_EMOJI_DIR} (no ${input}); the recipe "
                "pictures are drawn from it.\nRun scripts/setup.sh (it fetches it there), then configure again.")
        endif()
    endforeach()

    set(table ${PROJECT_SOURCE_DIR}/tools/recipepictures/recipeemoji.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} rows REGEX "^ *{\"[a-z0-9-]+\", \"[a-z0-9_]+\\.png\"")
    set(out ${CMAKE_CURRENT_BINARY_DIR}/recipepictures)
    set(pictures)
    foreach(row IN LISTS rows)
        string(REGEX MATCH "\"([a-z0-9_]+\\.png)\"" file "${row}")
        list(APPEND pictures ${out}/${CMAKE_MATCH_1})
    endforeach()
    if(NOT pictures)
        message(FATAL_ERROR "No picture rows found in ${table}")
    endif()

    add_custom_command(
        OUTPUT ${pictures}
        COMMAND recipepictures --emoji ${LARDERLY_EMOJI_DIR} --out ${out} --size ${LARDERLY_RECIPE_PICTURE_SIZE}
        DEPENDS recipepictures ${LARDERLY_EMOJI_DIR}/icons.json ${LARDERLY_EMOJI_DIR}/chars.json
        COMMENT "Drawing the recipe pictures from the Noto emoji set"
        VERBATIM)
    # PNGs do not shrink further: stored as they are, read in place.
    qt_add_resources(${target} recipe_pictures PREFIX "/assets/images/recipes" BASE ${out} FILES ${pictures}
                     OPTIONS -no-compress)
endfunction()
