package com.brivo.kickline;

import android.app.Activity;

import ir.tapsell.plus.AdRequestCallback;
import ir.tapsell.plus.AdShowListener;
import ir.tapsell.plus.TapsellPlus;
import ir.tapsell.plus.TapsellPlusInitListener;
import ir.tapsell.plus.model.AdNetworkError;
import ir.tapsell.plus.model.AdNetworks;
import ir.tapsell.plus.model.TapsellPlusAdModel;
import ir.tapsell.plus.model.TapsellPlusErrorModel;

/**
 * The advertising library as the game's native side uses it (src/platform/android/
 * AndroidAdService.cpp makes one). Calls arrive on the game's thread and go to the library on
 * the UI thread; the library's answers go back through the native methods, which only queue
 * them for the game's main thread. This is the only file that names the library.
 */
final class AdBridge {
    private final Activity activity;
    private long handle;  // the native service; 0 once detached. Guarded by this.

    AdBridge(Activity activity, long handle) {
        this.activity = activity;
        this.handle = handle;
    }

    /** No answer reaches the native side after this returns. */
    synchronized void detach() {
        handle = 0;
    }

    void initialise(final String appKey) {
        activity.runOnUiThread(() -> TapsellPlus.initialize(activity, appKey,
                new TapsellPlusInitListener() {
                    @Override
                    public void onInitializeSuccess(AdNetworks network) {
                        synchronized (AdBridge.this) {
                            if (handle != 0) nativeInitialised(handle, true, network.name());
                        }
                    }

                    @Override
                    public void onInitializeFailed(AdNetworks network, AdNetworkError error) {
                        synchronized (AdBridge.this) {
                            if (handle != 0)
                                nativeInitialised(handle, false, error.getErrorMessage());
                        }
                    }
                }));
    }

    void requestRewarded(final String zoneId, final long request) {
        activity.runOnUiThread(() -> TapsellPlus.requestRewardedVideoAd(activity, zoneId,
                new AdRequestCallback() {
                    @Override
                    public void response(TapsellPlusAdModel ad) {
                        synchronized (AdBridge.this) {
                            if (handle != 0)
                                nativeResponse(handle, request, ad.getResponseId(), zoneId);
                        }
                    }

                    @Override
                    public void error(String message) {
                        synchronized (AdBridge.this) {
                            if (handle != 0) nativeRequestError(handle, request, message);
                        }
                    }
                }));
    }

    void showRewarded(final String responseId, final long show) {
        activity.runOnUiThread(() -> TapsellPlus.showRewardedVideoAd(activity, responseId,
                new AdShowListener() {
                    @Override
                    public void onOpened(TapsellPlusAdModel ad) {
                        synchronized (AdBridge.this) {
                            if (handle != 0)
                                nativeOpened(handle, show, responseId, ad.getZoneId());
                        }
                    }

                    @Override
                    public void onRewarded(TapsellPlusAdModel ad) {
                        synchronized (AdBridge.this) {
                            if (handle != 0)
                                nativeRewarded(handle, show, responseId, ad.getZoneId());
                        }
                    }

                    @Override
                    public void onClosed(TapsellPlusAdModel ad) {
                        synchronized (AdBridge.this) {
                            if (handle != 0)
                                nativeClosed(handle, show, responseId, ad.getZoneId());
                        }
                    }

                    @Override
                    public void onError(TapsellPlusErrorModel error) {
                        synchronized (AdBridge.this) {
                            if (handle != 0)
                                nativeShowError(handle, show, error.getErrorMessage());
                        }
                    }
                }));
    }

    void hideBanner() {
        activity.runOnUiThread(TapsellPlus::hideStandardBanner);
    }

    private static native void nativeInitialised(long handle, boolean succeeded, String text);
    private static native void nativeResponse(long handle, long request, String responseId,
                                              String zoneId);
    private static native void nativeRequestError(long handle, long request, String message);
    private static native void nativeOpened(long handle, long show, String responseId,
                                            String zoneId);
    private static native void nativeRewarded(long handle, long show, String responseId,
                                              String zoneId);
    private static native void nativeClosed(long handle, long show, String responseId,
                                            String zoneId);
    private static native void nativeShowError(long handle, long show, String message);
}
