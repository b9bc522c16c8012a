/*
 * Derives each toy's catalogue from nothing but its class name. A concrete class passes itself to
 * the ToyTextures template and supplies QUALIFIED_NAME; toyName() cuts the toy's name out of that
 * text at compile time, and regTextures() hands it to regToyParts(), which looks the toy up and
 * records its parts in order. The classes add no state or behaviour of their own, so a new toy
 * needs just another class of the same shape and a toy of the same name among textures::toys.
 */
#pragma once
// The thirty toys' part catalogues, one class per toy level id ("level" and
// the toy's name): BallTextures for "levelBall" and so on. Each registers its
// toy's part drawings, <Toy>Part1 to <Toy>PartN, part 1 first, so getPart(i)
// is part i + 1 (see LevelTexturesBase). The catalogue does not hold its level
// id: whoever files the catalogue pairs it with one.
#include <string_view>

#include "framework/core/utils/ClassInfo.h"
#include "game/textures/levels/LevelTexturesBase.h"

namespace corvath::games::brambletap::textures::levels {

// What every part catalogue is: the toy is named by the class, its qualified
// name's class part without "Textures" ("Ball" of ...levels::BallTextures).
template <class Catalogue>
class ToyTextures : public LevelTexturesBase {
public:
    // The name is read inside a function body because Catalogue is still an incomplete type while
    // its base class is being instantiated. The returned view points into the string literal
    // behind QUALIFIED_NAME, so it stays valid for the whole run.
    static constexpr std::string_view toyName() {
        constexpr std::string_view name = Catalogue::QUALIFIED_NAME;
        constexpr std::string_view suffix = "Textures";
        // A class name with another ending stops the build here; without this check the cut below
        // would remove eight characters of the toy's own name.
        static_assert(name.ends_with(suffix), "a part catalogue's class name ends in Textures");
        // The class part starts just past the last "::", so the qualified name must contain one.
        // For BallTextures the "::" is at 44, which makes from 46.
        constexpr size_t from = name.rfind("::") + 2;
        // With BallTextures the whole name has 58 characters: 58 - 8 for the suffix - 46 before
        // the class part leaves 4, which is "Ball".
        return name.substr(from, name.size() - suffix.size() - from);
    }

protected:
    // Registers the class, so that any instance finds the shared one.
    ToyTextures() { static_cast<void>(emberlith::core::utils::classOf<Catalogue>()); }

    // Runs when the bundle registers its textures, not when the catalogue is constructed. A toy
    // name that textures::toys does not know therefore compiles and fails only here, with the
    // std::logic_error from regToyParts.
    void regTextures() override {
        LevelTexturesBase::regTextures();
        // Part 1 has to be the first vector registration: map grows by one entry per registration,
        // so an extra drawing registered before this line would shift every index that getPart
        // takes.
        regToyParts(toyName());
    }
};

// The class name, the template argument and QUALIFIED_NAME have to agree. The argument decides
// whose name is read, and the text of the name decides which toy's parts are loaded, so a copied
// class with an unchanged string would load the other toy's drawings.
class BallTextures final : public ToyTextures<BallTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::BallTextures";
};
class BearTextures final : public ToyTextures<BearTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::BearTextures";
};
class BusTextures final : public ToyTextures<BusTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::BusTextures";
};
class CannonTextures final : public ToyTextures<CannonTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::CannonTextures";
};
class ClownTextures final : public ToyTextures<ClownTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::ClownTextures";
};
class CubesTextures final : public ToyTextures<CubesTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::CubesTextures";
};
class DuckTextures final : public ToyTextures<DuckTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::DuckTextures";
};
// The toy name comes out as "Ekskavator", letter for letter. Respelling this class or its string
// means respelling the toy in textures::toys as well.
class EkskavatorTextures final : public ToyTextures<EkskavatorTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::EkskavatorTextures";
};
class FishTextures final : public ToyTextures<FishTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::FishTextures";
};
class HelicopterTextures final : public ToyTextures<HelicopterTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::HelicopterTextures";
};
class HorseTextures final : public ToyTextures<HorseTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::HorseTextures";
};
class KosmonavtTextures final : public ToyTextures<KosmonavtTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::KosmonavtTextures";
};
class LocomotiveTextures final : public ToyTextures<LocomotiveTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::LocomotiveTextures";
};
// Yields "LondonBus", a toy apart from the "Bus" of BusTextures: the whole class part counts, not
// its last word.
class LondonBusTextures final : public ToyTextures<LondonBusTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::LondonBusTextures";
};
class MatreshkaTextures final : public ToyTextures<MatreshkaTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::MatreshkaTextures";
};
class NevalashkaTextures final : public ToyTextures<NevalashkaTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::NevalashkaTextures";
};
class PhoneTextures final : public ToyTextures<PhoneTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::PhoneTextures";
};
class PianinoTextures final : public ToyTextures<PianinoTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::PianinoTextures";
};
class PiramidkaTextures final : public ToyTextures<PiramidkaTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::PiramidkaTextures";
};
class PlaneTextures final : public ToyTextures<PlaneTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::PlaneTextures";
};
class PoliceCarTextures final : public ToyTextures<PoliceCarTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::PoliceCarTextures";
};
class PozhezhnaTextures final : public ToyTextures<PozhezhnaTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::PozhezhnaTextures";
};
class RocketTextures final : public ToyTextures<RocketTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::RocketTextures";
};
// Yields "RockingHorse", which is looked up separately from the "Horse" of HorseTextures.
class RockingHorseTextures final : public ToyTextures<RockingHorseTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::RockingHorseTextures";
};
class ShipTextures final : public ToyTextures<ShipTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::ShipTextures";
};
class SnakeTextures final : public ToyTextures<SnakeTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::SnakeTextures";
};
class TankTextures final : public ToyTextures<TankTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::TankTextures";
};
class TraktorTextures final : public ToyTextures<TraktorTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::TraktorTextures";
};
class TruckTextures final : public ToyTextures<TruckTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::TruckTextures";
};
class UfoTextures final : public ToyTextures<UfoTextures> {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.textures.levels::UfoTextures";
};

}  // namespace corvath::games::brambletap::textures::levels
