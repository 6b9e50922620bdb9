/*
 * Decides whether an office belongs to a gateway in two steps: a fixed table turns the gateway
 * name into a city, then TF10GatewaysList is asked about that city and the office.
 */
#include <memory>
#include <string>

#include "base/Text.h"
#include "returndata/codelists/F10GatewaysList.h"
#include "validation/rules/IdentifierChecks.h"

namespace zm {

namespace {

// The lodgment city of an ELS gateway; "UNKNOWN" has no row in the list.
std::string GatewayCity(std::string_view Gateway) {
  static constexpr std::pair<std::string_view, std::string_view> kCities[] = {
      {"ATOMEL", "MELBOURNE"},
      {"ATOSYD", "SYDNEY"},
      {"ATOBRI", "BRISBANE"},
      {"ATOADE", "WAYMOUTH"},
      {"ATOTEST", "TEST"},
  };
  // The table holds capitals, so the name is raised first and "atosyd" still finds SYDNEY.
  const std::string gateway = UpperCase(Gateway);
  for (const auto &[name, city] : kCities)
    if (gateway == name) return std::string(city);
  return "UNKNOWN";
}

}  // namespace

bool IsValidGateway(std::string_view Gateway, std::string_view Office) {
  const std::string city = GatewayCity(Gateway);
  // Answered before the list is built, so Office is not looked at.
  if (city == "TEST") return true;
  const auto gateways = std::make_unique<TF10GatewaysList>();
  return gateways->IsValidValue(city, Office);
}

}  // namespace zm
