#pragma once

#include "framework/Prelude.h"

namespace services {
class ISaveLoadService;
}

namespace ui {
class TopBarsWidget;
}

namespace meta {

class CastleConfig;
class CastleView;
class CityBusters;
struct CastleData;

/// The castle's health and mana: its level's, plus what the city adds. It keeps the top bars in step with them.
class CastleService final : public Owner {
public:
    INJECT(CastleService(CastleConfig& castles, CityBusters& city, services::ISaveLoadService& saves))
        : _castles(castles), _city(city), _saves(saves) {}

    void Init(CastleView& castleView, ui::TopBarsWidget& topBarsWidget);
    void RefreshStats();

    const meta::CastleData& CastleData() const;
    int MaxHp() const { return _maxHp; }
    int Mana() const { return _mana; }
    /// What the health bar shows.
    int CurrentHp() const { return _currentHp; }
    void ShowCurrentHp(int health);

private:
    void RefreshHp();
    void RefreshMana();

    CastleConfig& _castles;
    CityBusters& _city;
    services::ISaveLoadService& _saves;
    Ref<ui::TopBarsWidget> _topBars;
    int _maxHp = 0;
    int _currentHp = 0;
    int _mana = 0;
};

} // namespace meta
