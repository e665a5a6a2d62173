/*
 * Maps a partner id to its subclass, apart from partner.cpp, which therefore needs no subclass
 * header.
 */
#include "characters/partner_doro.h"
#include "characters/partner_gorm.h"
#include "characters/partner_pim.h"
#include "characters/partner_tevo.h"
#include "characters/partner_tikk.h"
#include "characters/partner_velna.h"

std::shared_ptr<Partner> Partner::create(const std::shared_ptr<engine::Node>& layer, PartnerId id, float scale) {
    switch (id) {
        case PartnerId::Tevo: return std::make_shared<PartnerTevo>(layer, scale);
        case PartnerId::Pim: return std::make_shared<PartnerPim>(layer, scale);
        case PartnerId::Velna: return std::make_shared<PartnerVelna>(layer, scale);
        case PartnerId::Doro: return std::make_shared<PartnerDoro>(layer, scale);
        case PartnerId::Tikk: return std::make_shared<PartnerTikk>(layer, scale);
        case PartnerId::Gorm: return std::make_shared<PartnerGorm>(layer, scale);
        // An id without a case ends here, so callers must test for null, and a new partner needs a
        // case above.
        default: return nullptr;
    }
}
