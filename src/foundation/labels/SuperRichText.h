#pragma once

#include <string>
#include <vector>

#include "engine/text/RichText.h"
#include "foundation/Engine.h"

namespace tinyxml2 {
class XMLElement;
class XMLNode;
} // namespace tinyxml2

namespace grumbleton {

struct FontInfo {
    std::string face;
    float size = 0;
    Color color;
    int opacity = 255;
};

/// Shows a short HTML-like markup: `<font face size color opacity>`, `<br/>` and
/// `<img src color opacity/>`. Other elements are left out with their content, and markup that is
/// not well formed shows nothing.
///
/// Rows do not wrap by width: a text starts a new row once it holds `pieceLength` bytes, after the
/// last whole word that fits, or between characters where no space is near. The last row is
/// centred on y 0, so the content hangs half a row below the node's own rectangle.
class SuperRichText : public Node {
public:
    /// White, in the bundled face.
    static SuperRichText* create(std::string_view text, float fontSize, int pieceLength);
    static SuperRichText* create(std::string_view text, int pieceLength, FontInfo font);
    SuperRichText(int pieceLength, FontInfo font);

    /// Appends markup and lays the rows out again.
    void renderHtml(std::string_view text);
    /// The colour of "#rrggbb"; black for a text of any other length.
    static Color charToColor(std::string_view text);

private:
    /// Renders a node and the siblings that follow it.
    void renderNode(const tinyxml2::XMLNode* node);
    void renderText(std::string_view text);
    void renderFont(const tinyxml2::XMLElement& element);
    void renderImage(const tinyxml2::XMLElement& element);
    void addNewLine();
    void updateLine();

    int pieceLength_;
    std::vector<FontInfo> fonts_;
    std::vector<Ref<RichText>> rows_;
};

} // namespace grumbleton
