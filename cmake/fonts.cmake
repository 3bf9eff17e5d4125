# The interface's three faces come from the system's Roboto and are linked in among the resources.

function(ringfall_font weight file)
  find_file(RINGFALL_FONT_${weight} ${file} REQUIRED
    PATHS /usr/share/fonts/truetype/roboto/unhinted PATH_SUFFIXES RobotoTTF)
  file(MAKE_DIRECTORY ${RINGFALL_GENERATED_DIR}/Fonts)
  file(CREATE_LINK ${RINGFALL_FONT_${weight}} ${RINGFALL_GENERATED_DIR}/Fonts/${weight}.ttf SYMBOLIC)
endfunction()

ringfall_font(Regular Roboto-Medium.ttf)
ringfall_font(Bold RobotoCondensed-Bold.ttf)
ringfall_font(Title Roboto-BlackItalic.ttf)
