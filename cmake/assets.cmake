# The programs look for their assets beside themselves: authored data is linked there, art and sound are baked there.
set(assetSources ${PROJECT_SOURCE_DIR}/assets)
set(assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assets})

foreach(folder data levels text)
    file(RELATIVE_PATH target ${assets} ${assetSources}/${folder})
    file(CREATE_LINK ${target} ${assets}/${folder} SYMBOLIC)
    install(DIRECTORY ${assetSources}/${folder} DESTINATION share/hexfable FILES_MATCHING PATTERN *.json)
endforeach()

function(bake kind extension)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${assetSources}/${kind}/*.${extension})
    # The list is a dependency too, so that removing a source bakes again.
    file(CONFIGURE OUTPUT ${kind}-sources.txt CONTENT "${sources}")
    add_custom_command(
        OUTPUT ${assets}/${kind}/index.json
        COMMAND hexfable-bake ${kind} ${assetSources}/${kind} -o ${assets}/${kind}
        DEPENDS hexfable-bake ${sources} ${PROJECT_BINARY_DIR}/${kind}-sources.txt
        COMMENT "Baking ${kind}")
    install(DIRECTORY ${assets}/${kind} DESTINATION share/hexfable)
endfunction()

bake(art svg)
bake(sound abc)
add_custom_target(hexfable-assets ALL DEPENDS ${assets}/art/index.json ${assets}/sound/index.json)

install(CODE "
    file(GLOB icon \"${assets}/art/app_icon-*.png\")
    file(INSTALL \${icon} DESTINATION \${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps RENAME hexfable.png)")
install(FILES packaging/hexfable.desktop DESTINATION share/applications)
