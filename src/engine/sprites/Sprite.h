#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace grumbleton::engine {

/// A node that shows a picture, anchored at its centre. Setting a picture sets the content size;
/// setting the content size does not stretch the picture. Creation never gives null: a missing
/// picture gives an empty sprite and a recorded miss.
class Sprite : public Node {
public:
    static Sprite* create();
    /// `name` is a picture file or a frame of a sheet.
    static Sprite* create(std::string_view name);
    /// A part of the picture, in points from its top left.
    static Sprite* create(std::string_view name, Rect part);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);

    Sprite();
    explicit Sprite(std::string_view name);
    explicit Sprite(SpriteFrame* frame);

    void setPicture(std::string_view name);
    /// The name the picture was found by, or empty.
    std::string getPictureName() const;
    /// Null empties the sprite.
    virtual void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* getDisplayFrame() const { return frame_; }
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const;
    /// In points from the top left of the texture, which may be a sheet.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const;
    /// Shows only a part, in points from the top left, of the picture now shown.
    void cropTo(Rect part);

    /// Mirrors the picture but not the children.
    void setFlipX(bool flip) { changeLook(flipX_, flip); }
    void setFlipY(bool flip) { changeLook(flipY_, flip); }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) { changeLook(blend_, blend); }
    BlendFunc getBlendFunc() const { return blend_; }
    void setShader(Shader shader) { changeLook(shader_, shader); }
    Shader getShader() const { return shader_; }

    /// Cuts the picture into `grid` cells and draws each corner at `move(corner)`. An empty
    /// function ends it. The waves, twirl and ripple actions use this.
    void setDistortion(Size grid, std::function<Point(Point)> move);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    Material getMaterial() const { return {getTexture(), blend_, shader_}; }
    /// `toWorld` with the flips applied to a box of that size.
    Transform withFlips(const Transform& toWorld, Size size) const;

private:
    void drawDistorted(Renderer& renderer, const Transform& toWorld) const;

    Ref<SpriteFrame> frame_;
    BlendFunc blend_;
    Shader shader_ = Shader::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
    Size grid_;
    std::function<Point(Point)> distortion_;
};

} // namespace grumbleton::engine
