// Links that arrive from outside: the install link, whose query becomes analytics parameters, and the invitation
// link, whose rest is the inviter's id.
#include "Engine/Core/Text.h"
#include "FuzzTarget.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Storage/Settings.h"
#include "Services/Links/MarketingLink.h"
#include "Services/Links/WebSite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    static const Settings settings;
    const std::string link(Fuzz::AsText(data, size));
    // As the install link's handler does, in its order.
    (void)PercentEncode(link);
    const std::string installBase = WebSiteAddress(settings, "/install");
    if (Contains(link, installBase)) {
        for (const MarketingParam& param : ParseUrlQuery(ReplaceAll(link, installBase, ""))) {
            (void)PercentDecode(param.Param);
        }
    }
    const std::string referralBase = WebSiteAddress(settings, "/referral/");
    if (Contains(link, referralBase)) {
        (void)ReplaceAll(link, referralBase, "");
    }
    (void)PercentDecode(link);
    return 0;
}
