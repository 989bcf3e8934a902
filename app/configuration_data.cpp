/*
 * Builds the default file-search record, starting in HomeDirectory(), whenever a ConfigurationData
 * is constructed.
 */
#include "app/configuration_data.h"

#include "app/config_location.h"

namespace vix {

FileSearchParams ConfigurationData::DefaultFileSearchParams() {
  FileSearchParams params;
  params.start_directory = HomeDirectory().string();
  return params;
}

}  // namespace vix
