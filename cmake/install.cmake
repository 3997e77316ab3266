# The game finds its assets from where it is itself, so the prefix can be moved.
install(TARGETS brinco DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/brinco)
install(FILES cmake/brinco.desktop DESTINATION share/applications)
install(FILES assets/sprites/screens/window_icon.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME brinco.png)
