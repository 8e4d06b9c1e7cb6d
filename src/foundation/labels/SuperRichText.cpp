/*
 * Parses markup with tinyxml2 and walks its nodes in order, adding text and image elements to the
 * last of rows_. The last of fonts_ is the font in force; a font element pushes an altered copy
 * for its children and pops it afterwards. Rendering needs a row to add to, so create calls
 * addNewLine before renderHtml. Once the walk is done, updateLine places the rows from the bottom
 * up.
 */
#include "foundation/labels/SuperRichText.h"

#include <tinyxml2.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Utf8.h"

namespace grumbleton {
namespace {

/// Names no font, and so gives the bundled one.
constexpr const char* kDefaultFace = "ririririiririririldjfasjdk";

int digitValue(unsigned char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    // Letters of both cases count from 10, so 'f' and 'F' both give 15.
    return digit - (digit < 'a' ? 'A' : 'a') + 10;
}

/// Applies the "color" and "opacity" attributes that the element has.
void readTint(const tinyxml2::XMLElement& element, Color& color, int& opacity) {
    if (const char* text = element.Attribute("color")) {
        color = SuperRichText::charToColor(text);
    }
    if (element.Attribute("opacity") != nullptr) {
        opacity = element.IntAttribute("opacity");
    }
}

} // namespace

SuperRichText* SuperRichText::create(std::string_view text, float fontSize, int pieceLength) {
    return create(text, pieceLength, FontInfo{kDefaultFace, fontSize, kWhite, 255});
}

SuperRichText* SuperRichText::create(std::string_view text, int pieceLength, FontInfo font) {
    auto* node = make<SuperRichText>(pieceLength, std::move(font));
    node->addNewLine();
    node->renderHtml(text);
    return node;
}

SuperRichText::SuperRichText(int pieceLength, FontInfo font)
    : pieceLength_(pieceLength), fonts_{std::move(font)} {}

void SuperRichText::renderHtml(std::string_view text) {
    // The parser accepts text only inside an element.
    const std::string wrapped = "<markup>" + std::string(text) + "</markup>";
    // Entities are decoded, and runs of spaces inside a text are kept instead of being collapsed.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(wrapped.data(), wrapped.size()) == tinyxml2::XML_SUCCESS) {
        renderNode(document.RootElement()->FirstChild());
    } else {
        logWarning("Rich text is not well formed: {}", text);
    }
    updateLine();
}

void SuperRichText::renderNode(const tinyxml2::XMLNode* node) {
    for (; node != nullptr; node = node->NextSibling()) {
        const std::string_view value = node->Value();
        const tinyxml2::XMLElement* element = node->ToElement();
        // A comment node has a value too, which could read "br", so tag names count for elements
        // alone.
        if (node->ToText() != nullptr) {
            renderText(value);
        } else if (element != nullptr && value == "font") {
            renderFont(*element);
        } else if (element != nullptr && value == "br") {
            addNewLine();
        } else if (element != nullptr && value == "img") {
            renderImage(*element);
        }
    }
}

// The byte count starts at zero for each text node, whatever the row already holds. With a
// pieceLength_ of 5, "ab cde" first gives "ab cd"; the "e" does not fit, so "ab" is pushed and
// "cd" moves to a new row, where it becomes "cde".
void SuperRichText::renderText(std::string_view text) {
    const FontInfo& font = fonts_.back();
    const auto pushPiece = [&](const std::string& piece) {
        rows_.back()->pushBackElement(
            RichElementText{0, font.color, font.opacity, piece, font.face, font.size});
    };
    std::string piece;
    for (const char32_t character : utf::decode(text)) {
        const std::string bytes = utf::encode(character);
        // An empty piece takes any character, so even one with more bytes than pieceLength_ is
        // placed.
        if (!piece.empty() && std::ssize(piece) + std::ssize(bytes) > pieceLength_) {
            // A row ends after the last whole word that fits; only a word longer than a row, or
            // a script without spaces, is cut between its characters.
            const std::size_t space = character == ' ' ? piece.size() : piece.rfind(' ');
            const bool atWord = space != std::string::npos && space > 0;
            pushPiece(atWord ? piece.substr(0, space) : piece);
            piece = atWord ? piece.substr(std::min(space + 1, piece.size())) : std::string();
            addNewLine();
            // The space that caused the break is dropped instead of starting the new row.
            if (character == ' ' && piece.empty()) {
                continue;
            }
        }
        piece += bytes;
    }
    pushPiece(piece);
}

void SuperRichText::renderFont(const tinyxml2::XMLElement& element) {
    // Attributes that the element lacks keep the values of the enclosing font.
    FontInfo font = fonts_.back();
    if (const char* face = element.Attribute("face")) {
        font.face = face;
    }
    if (element.Attribute("size") != nullptr) {
        font.size = static_cast<float>(element.IntAttribute("size"));
    }
    readTint(element, font.color, font.opacity);
    fonts_.push_back(std::move(font));
    renderNode(element.FirstChild());
    fonts_.pop_back();
}

void SuperRichText::renderImage(const tinyxml2::XMLElement& element) {
    RichElementImage image;
    if (const char* source = element.Attribute("src")) {
        image.picture = source;
    }
    readTint(element, image.color, image.opacity);
    rows_.back()->pushBackElement(std::move(image));
}

void SuperRichText::addNewLine() {
    RichText* row = addChild(RichText::create());
    // An unseen space gives even an empty row the height of the current font.
    row->pushBackElement(RichElementText{0, kBlack, 0, " ", "", fonts_.back().size});
    rows_.emplace_back(row);
}

void SuperRichText::updateLine() {
    Size size;
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        (*row)->formatText();
        // Rows are placed by their middles, so half the difference from the last row's height
        // makes neighbours touch. With a last row of 20 and a row of 30 above it, the upper one
        // gets y = 20 + 5 = 25.
        const float rise = ((*row)->getHeight() - rows_.back()->getHeight()) / 2;
        (*row)->setPosition((*row)->getWidth() / 2, size.height + rise);
        size = {std::max(size.width, (*row)->getWidth()), size.height + (*row)->getHeight()};
    }
    setContentSize(size);
}

Color SuperRichText::charToColor(std::string_view text) {
    if (text.size() != 7) {
        return kBlack;
    }
    const auto channel = [text](std::size_t at) {
        // The mask keeps a channel within 0 to 255 whatever the characters are. For "#ff8000" the
        // channels are 255, 128 and 0.
        return (16 * digitValue(text[at]) + digitValue(text[at + 1])) & 0xFF;
    };
    return {channel(1), channel(3), channel(5)};
}

} // namespace grumbleton
