#pragma once

namespace ringfall::content {

void RegisterHouseAdvert();

}  // namespace ringfall::content
