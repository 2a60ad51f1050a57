/*
 * Binds mech definitions and the statistics of mech groups to JSON. After reading a definition,
 * AfterRead must run, because Fields leaves the group without its index and infinite hit points as
 * 0.
 */
#include "data/mech_data.h"

#include <cmath>
#include <limits>

#include "engine/json/archive.h"

namespace hx {

void MechMaster::Fields(Archive& a) {
    a.Required("mechId", mechId);
    a.Required("guid", guid);
    a("mechName", mechName);
    a.Required("letter", letter);
    a("score", score);
    // JSON has no number for infinity, so it is written as 0.
    float storedHp = std::isinf(hp) ? 0 : hp;
    // Copied back only when reading; while writing, this would turn an infinite hp into 0.
    if (a("hp", storedHp) && a.IsReading()) hp = storedHp;
    a.Required("typeStr", type.typeStr);
    a.Required("groupStr", group.groupStr);
    a("editOnly", editOnly);
    a("pictures", pictures);
    a("particle", particle);
    a("breakAnimes", breakAnimes);
    a.Mirror("layerStr", layer);
    a.Mirror("viewLayerStr", viewLayer);
    a.Mirror("appearStr", appear);
    a("obstacle", obstacle);
    a("levitate", levitate);
    a("bind", bind);
    a("unify", unify);
    a("puyo", puyo);
    a("hole", hole);
    a("dieterm", dieterm);
    a("reduces", reduces);
    a("unitReduces", unitReduces);
    a("emitter", emitter);
    a("terminator", terminator);
    a("ceilTerminator", ceilTerminator);
    a("portal", portal);
    a("exit", exit);
    a("increase", increase);
    a("antiIncrease", antiIncrease);
    a("darken", darken);
    a("cover", cover);
    a("noSlip", noSlip);
    a("yubaku", yubaku);
    a("onlySkillActivation", onlySkillActivation);
    a("bombMech", bombMech);
    a("countEach", countEach);
}

void MechMaster::AfterRead() {
    // Making the group anew gives it its index.
    group = MechGroup(group.groupStr);
    // Undoes the change made for writing: 0 becomes infinite again, while 3 stays 3. A definition
    // that gives no hp keeps the default 0 and so becomes infinite as well.
    if (hp <= 0) hp = std::numeric_limits<float>::infinity();
}

void MechInfo::Fields(Archive& a) {
    a("groupStr", groupStr);
    a("breakCount", breakCount);
    a("breakAtOnceMax", breakAtOnceMax);
    a("error", error);
}

}  // namespace hx
