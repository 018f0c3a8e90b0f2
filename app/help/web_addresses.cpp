/*
 * Maps each TWebAddress to its setting name and built-in default through one table, then reads the
 * stored setting and falls back to that default when it is blank. Every lookup goes through Find,
 * and ProductListAddress builds on the maker site's effective address.
 */
#include "app/help/web_addresses.h"

#include "app/settings/settings_store.h"

namespace plorvane {

namespace {

struct TAddressSetting {
  TWebAddress Which;
  const char* Name;
  const char* Default;
};

constexpr TAddressSetting kAddresses[] = {
    {TWebAddress::SupportMail, "Addresses/SupportMail", "support@brackwaterlabs.com"},
    {TWebAddress::MakerSite, "Addresses/MakerSite", "https://www.brackwaterlabs.com/"},
    {TWebAddress::ProductPage, "Addresses/ProductPage", "https://www.brackwaterlabs.com/products/plorvane_pro/"},
    {TWebAddress::ContactForm, "Addresses/ContactForm", "https://www.brackwaterlabs.com/index.php?id=contact"},
    {TWebAddress::UpdateManifest, "Addresses/UpdateManifest",
     "https://www.brackwaterlabs.com/products/plorvane_pro/update/update.inf"},
};

// Linear search of the table; a value that has no row falls back to the first row, the support
// mail entry.
const TAddressSetting& Find(TWebAddress which) {
  for (const TAddressSetting& setting : kAddresses)
    if (setting.Which == which) return setting;
  return kAddresses[0];
}

}  // namespace

QString WebAddressSetting(TWebAddress which) { return QString::fromLatin1(Find(which).Name); }

QString DefaultWebAddress(TWebAddress which) { return QString::fromLatin1(Find(which).Default); }

QString WebAddress(TWebAddress which) {
  // Trimming makes a setting of only spaces count as missing.
  const QString stored = TSettingsStore::ProgramSetting(Find(which).Name).toString().trimmed();
  return stored.isEmpty() ? DefaultWebAddress(which) : stored;
}

QString ProductListAddress() {
  QString site = WebAddress(TWebAddress::MakerSite);
  // A site stored without its trailing slash gets one, so the query path is never glued straight
  // onto the host name.
  if (!site.endsWith('/')) site += '/';
  return site + QStringLiteral("index.php?id=products&fto=index");
}

}  // namespace plorvane
