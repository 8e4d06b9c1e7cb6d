/*
 * Keeps a seat's role and the role guessed for it as two separate properties, together with the
 * nodes that show them. The sprites, the marker and the fire are held through weak references, so
 * this class does not keep them alive. Dragging on the marker is handled in moveRole() and
 * relaseRole(), which take the finger's position in the form in which RoleButton reports it.
 */
#pragma once

#include <vector>

#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

class Fire3v3Button;
class RoleButton;
class Wreckage;

/// The role marker, the fan in which the player guesses a role, and the 3v3 fire that covers it.
class SeatRole : public SeatPart {
public:
    explicit SeatRole(HeroLayer& panel);

    void drawRole();
    void refreshFrame();
    void updateRole(GameRole role, bool revealed);
    void updateRole1V1(GameRole role);
    void setCanTouch(bool canTouch);
    /// Once a hero is seated: lets the player guess, in the games that have guessing.
    void invite();
    void breakApart(const Wreckage& wreckage, float wait);

    void draw3v3FireBtn();
    void show3v3Fire();
    void del3v3Fire();
    void set3v3FireBig(bool big);

    // Starts as lord, so isLord() answers true until another role has been set.
    PROPERTY(GameRole, PrivateRole, GameRoleLord)
    PROPERTY(GameRole, GuessRole, GameRoleNone)
    RoleButton* marker() const;
    Fire3v3Button* fire() const;

private:
    // Both pictures are weak references, so an entry can outlive them and has to be checked before
    // use.
    struct FanItem {
        WeakRef<Sprite> bubble;
        WeakRef<Sprite> icon;
        bool enabled;
        bool isChat;
    };

    bool isNetworked() const { return panel().getCurrentGameType() == GameType::PVP; }
    // The mode and the game type are separate settings of the panel, so neither this check nor
    // isNetworked() implies the other.
    bool isFreeDuel() const { return panel().getmode() == ModeType::OneVersusOneFree; }
    bool isLord() const { return getPrivateRole() == GameRoleLord; }
    void showMarker(std::string_view word);
    void playPrivateRoleIconAnimation();
    void stopPrivateRoleAnimation();

    void touchRole();
    void moveRole(Point finger);
    void relaseRole(Point finger);
    void showRolePopup();
    GameRole candidate(int item) const;
    GameRole offeredRole(int item) const;
    void addFanItem(std::string_view picture, Point offset, bool enabled, bool isChat);
    void addFanBackground(bool opensDownwards);
    void guess(int item);
    void closeFan();

    void resetFire(std::string_view picture, bool shown);

    WeakRef<Sprite> background_;
    WeakRef<RoleButton> marker_;
    WeakRef<Fire3v3Button> fire_;
    std::vector<FanItem> fan_;
    bool ownRoleUntouched_ = true;
};

} // namespace grumbleton
