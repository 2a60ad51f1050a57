# The programs look for their assets beside themselves: authored data is linked there, art and sound are baked there.
set(assetSources ${PROJECT_SOURCE_DIR}/assets)
set(assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assets})

foreach(folder data levels text)
    file(RELATIVE_PATH target ${assets} ${assetSources}/${folder})
    file(CREATE_LINK ${target} ${assets}/${folder} SYMBOLIC)
    install(DIRECTORY ${assetSources}/${folder} DESTINATION share/hexfable FILES_MATCHING PATTERN *.json)
endforeach()

add_custom_target(hexfable-assets ALL)
