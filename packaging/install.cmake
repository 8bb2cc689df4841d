# What `cmake --install` (and `make install PREFIX=...`) puts where a Linux
# desktop looks: the program in bin, its launcher in applications, its
# AppStream description in metainfo and its icon in the hicolor theme at the
# usual sizes. The icon PNGs are painted at build time by the game's own code.
include(GNUInstallDirs)
set(CITYBOUND_APP_ID org.citybound.Citybound)
set(CITYBOUND_ICON_SIZES 16 24 32 48 64 128 256 512)

add_executable(citybound-icon ${CMAKE_SOURCE_DIR}/app/tools/IconWriter.cpp)
target_compile_options(citybound-icon PRIVATE ${CITYBOUND_WARNINGS})
target_link_libraries(citybound-icon PRIVATE app)

set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${CITYBOUND_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/hicolor/${size}x${size}/apps/${CITYBOUND_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:citybound-icon> ${icon_dir} ${CITYBOUND_APP_ID} ${CITYBOUND_ICON_SIZES}
  DEPENDS citybound-icon
  COMMENT "Painting the icon")
add_custom_target(citybound-icons ALL DEPENDS ${icon_files})

install(TARGETS citybound RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CITYBOUND_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CITYBOUND_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
