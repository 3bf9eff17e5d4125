/*
 * Shows the relay client's traffic counters as text and refreshes them on each update while
 * counting is on. The counters belong to the client; the view itself keeps only the time from
 * which the averages are taken. Switching the toggle on resets both together, so that totals and
 * averages cover the same span. With counting off, the texts keep their last values.
 */
#include "services/network/traffic_statistic_view.h"

#include "kestrel/scene/time.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"
#include "services/network/relay_client.h"

namespace ringfall::services {
namespace {

// Kilobytes are whole and rounded down: 1535 bytes read as 1 kb.
void ShowBytes(Text& text, std::string_view label, int64_t bytes) {
  text.SetText(fmt::format("{}: {} ({} kb.)", label, bytes, bytes / 1024));
}

}  // namespace

void RelayTrafficStatisticView::Wake() {
  _startTime = Time::Now();
  StatOnToogle->OnValueChanged.Add(this, &RelayTrafficStatisticView::SwitchCounting);
}

void RelayTrafficStatisticView::Update(float) {
  const auto& [isCounting, incoming, outgoing] = Relay().TrafficStatistics();
  if (!isCounting) {
    return;
  }
  ShowBytes(*IncomingTotalPacketBytes, "IncomingTotalPacketBytes", incoming.Bytes);
  ShowRate(*IncomingTotalPacketCount, "IncomingTotalPacketCount", incoming.Packets);
  ShowBytes(*OutgoingTotalPacketBytes, "OutgoingTotalPacketBytes", outgoing.Bytes);
  ShowRate(*OutgoingTotalPacketCount, "OutgoingTotalPacketCount", outgoing.Packets);
  ShowRate(*GameLevelTotalIncomingMessageCount, "GameLevelTotalIncomingMessageCount",
           incoming.GameMessages);
  ShowRate(*GameLevelTotalOutgoingMessageCount, "GameLevelTotalOutgoingMessageCount",
           outgoing.GameMessages);
}

void RelayTrafficStatisticView::SwitchCounting(bool isOn) {
  relay::Traffic& traffic = Relay().TrafficStatistics();
  if (isOn) {
    _startTime = Time::Now();
    // Replaces the whole record, IsCounting included, so the flag has to be set after this.
    traffic = {};
  }
  traffic.IsCounting = isOn;
}

// The average since counting began, not the current rate: 300 packets after 20 seconds read as 15
// per second. Until the clock has moved on, the rate is 0, which avoids a division by zero.
void RelayTrafficStatisticView::ShowRate(Text& text, std::string_view label, int64_t count) const {
  const float seconds = Time::Now() - _startTime;
  const float rate = seconds > 0 ? static_cast<float>(count) / seconds : 0;
  text.SetText(fmt::format("{}: {} ({:.0f} per. sec)", label, count, rate));
}

}  // namespace ringfall::services
