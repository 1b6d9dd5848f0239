#pragma once

#include "Engine/Core/Fields.h"

#include <string>
#include <vector>

namespace Brindle {

// The JSON form of a group of pages. An index outside its list means "none" or "the default", a text that begins with
// "Localization/" is a key of the text table, and the On... members name actions of the group.

struct ConfigurableBulletData {
    int IconLeft = -1;
    std::string Text;

    static constexpr auto Fields() {
        using Self = ConfigurableBulletData;
        return std::tuple{Field{"IconLeft", &Self::IconLeft}, Field{"Text", &Self::Text}};
    }
};

struct ConfigurableButtonData : ConfigurableBulletData {
    int CustomColor = -1;
    int IconRight = -1;
    std::string OnTap;

    static constexpr auto Fields() {
        using Self = ConfigurableButtonData;
        return std::tuple_cat(ConfigurableBulletData::Fields(),
                              std::tuple{Field{"CustomColor", &Self::CustomColor}, Field{"IconRight", &Self::IconRight},
                                         Field{"OnTap", &Self::OnTap}});
    }
};

struct ConfigurablePageData {
    std::string OnShow;
    std::string OnHide;
    /// The page's template.
    int TypeId = -1;
    int SlideId = -1;
    int ShowDots = -1;
    /// Counted from 1.
    int SelectDot = -1;
    int CustomBackground = -1;
    std::string Header;
    std::string Description;
    std::vector<ConfigurableBulletData> Bullets;
    std::vector<ConfigurableButtonData> Buttons;
    std::vector<ConfigurablePageData> NestedPages;

    static constexpr auto Fields() {
        using Self = ConfigurablePageData;
        return std::tuple{Field{"OnShow", &Self::OnShow},
                          Field{"OnHide", &Self::OnHide},
                          Field{"TypeId", &Self::TypeId},
                          Field{"SlideId", &Self::SlideId},
                          Field{"ShowDots", &Self::ShowDots},
                          Field{"SelectDot", &Self::SelectDot},
                          Field{"CustomBackground", &Self::CustomBackground},
                          Field{"Header", &Self::Header},
                          Field{"Description", &Self::Description},
                          Field{"Bullets", &Self::Bullets},
                          Field{"Buttons", &Self::Buttons},
                          Field{"NestedPages", &Self::NestedPages}};
    }
};

struct ConfigurableGroupData {
    std::vector<ConfigurablePageData> Pages;

    static constexpr auto Fields() { return std::tuple{Field{"Pages", &ConfigurableGroupData::Pages}}; }
};

} // namespace Brindle
