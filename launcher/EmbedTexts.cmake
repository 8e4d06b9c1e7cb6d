# cmake -DRESOURCES=<baked resources> -DOUTPUT=<file.cpp> -P EmbedTexts.cmake
# Writes a source that holds each language's baked StartupTexts.plist, so that the windows which tell
# why the game cannot start need no resource to speak the player's language.
set(body "")
foreach(language en ch fra it de es ned ru)
    file(READ ${RESOURCES}/android/${language}/plistFile/StartupTexts.plist texts)
    string(APPEND body "        {\"${language}\", R\"texts(${texts})texts\"},\n")
endforeach()
file(WRITE ${OUTPUT}
"// Made by launcher/EmbedTexts.cmake from the baked texts: do not edit.\n"
"#include \"launcher/StartupTextFiles.h\"\n\n"
"namespace grumbleton {\n\n"
"const std::map<std::string, std::string>& startupTextFiles() {\n"
"    static const std::map<std::string, std::string> files{\n"
"${body}"
"    };\n"
"    return files;\n"
"}\n\n"
"} // namespace grumbleton\n")
