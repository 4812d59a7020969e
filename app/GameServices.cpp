/*
 * Builds the services in the order the struct declares them, since later ones take references to
 * earlier ones: the log comes first, and the device precedes the ads and the consent service that
 * use it.
 */
#include "app/GameServices.h"

#include "app/WindowPlacement.h"
#include "platform/save/SessionKeeper.h"

namespace sv {

namespace {

Log makeLog(const ServiceSettings& settings) {
    Log log(settings.logLines);
    if (settings.logToStderr) log.addSink(Log::stderrSink());
    if (settings.logFile) log.addFileSink(settings.logFile->string());
    return log;
}

}  // namespace

// The consent service's callback captures this and reads the save store, which is declared earlier
// and so outlives it.
GameServices::GameServices(const ServiceSettings& settings)
    : log(makeLog(settings)),
      save(settings.saveDir, log, {ConsentService::kFileName, kWindowPlacementFile, SessionKeeper::kFileName}),
      audio(settings.audioBackend ? settings.audioBackend(log) : nullptr),
      device(log, settings.language, settings.urlOpener),
      ads(device, settings.ads),
      consent(log, device, settings.saveDir, settings.consentRegion, settings.consentFailure,
              [this] { return save.mayWriteFolder(); }) {
    device.setReachability(settings.reachability);
}

}  // namespace sv
