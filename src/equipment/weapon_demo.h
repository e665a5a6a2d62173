#pragma once

#include <vector>

#include "data/ids.h"
#include "widgets/preview_frame.h"

class Bullet;
class Enemy;
class Player;
class SpineUtils;
namespace engine {
struct Contact;
}

// The weapon screen's shooting range: a small hero fires the focused weapon at dummies. The bullets are those of a
// battle, but do no damage.
class WeaponDemo : public PreviewFrame {
public:
    explicit WeaponDemo(engine::Vec2 center) : PreviewFrame(center, "range") {}

    // For building steps, so that no frame of the entry has to wait for the figures and their pictures.
    static void preloadHero();
    static void preloadDummy();

    // Brings on the hero and the dummies.
    void onWeaponDemoOpened();
    // Starts afresh with a weapon; before the frame has unfolded it only notes which.
    void changeShowAni(int weaponIndex);
    // One frame of firing.
    void updateShowAni();
    // Until the next change of weapon.
    void ceaseFire();

    // As the engine's ContactListener: every touch is reported, and none is solid.
    bool onContactBegin(const engine::Contact& contact);
    bool onContactPreSolve(const engine::Contact& contact);
    void onContactPostSolve(const engine::Contact& /*contact*/) {}
    void onContactSeperate(const engine::Contact& /*contact*/) {}

    // Since the last change of weapon.
    int shotCount() const { return shots; }
    int hitCount() const { return hits; }

private:
    void placeDummies();
    float shotInterval() const;
    void fire();
    void updateLaser();
    void updateBullets();
    void hit(const engine::Contact& contact, bool isLasting);

    int weapon = 0;
    WeaponFamily family = WeaponFamily::MachineGun;
    std::shared_ptr<Player> player;
    std::shared_ptr<SpineUtils> demoMuzzleFlash;
    std::vector<std::shared_ptr<Enemy>> demoEnemies;
    std::vector<std::shared_ptr<Bullet>> demoBullets;
    int shotTimer = 0;  // frames since the last shot
    int shots = 0;
    int hits = 0;
};
