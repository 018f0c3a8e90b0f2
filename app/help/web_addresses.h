#pragma once

#include <QString>

namespace plorvane {

// The addresses the program opens, each a setting with a default under the maker's domain.
enum class TWebAddress { SupportMail, MakerSite, ProductPage, ContactForm, UpdateManifest };

// The setting's name ("Addresses/SupportMail", ...) and its built-in default.
QString WebAddressSetting(TWebAddress which);
QString DefaultWebAddress(TWebAddress which);
// The stored value, or the default when the setting is missing or blank.
QString WebAddress(TWebAddress which);
// The maker's product list, below the maker's site.
QString ProductListAddress();

}  // namespace plorvane
