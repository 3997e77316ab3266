# Exports every picture and sound from its source. No other target needs this one.
add_custom_target(art
  COMMAND tools/install_packages.sh art
  COMMAND art/export.py
  COMMAND art/export_sounds.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  USES_TERMINAL)
