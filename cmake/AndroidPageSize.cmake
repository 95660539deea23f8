# Google Play takes only native libraries whose LOAD segments are aligned to 16 KB, so the app
# runs on devices with 16 KB memory pages. NDK r28 and later align so by default; the flag says
# it anyway, so an older NDK or a changed toolchain cannot quietly drop it. The desktop test
# build links a probe library with the same options, and tools/android/check_page_align.py
# reads its program headers (android.page_align in CTest).
set(KL_ANDROID_PAGE_LINK_OPTIONS -Wl,-z,max-page-size=16384)

function(kl_android_page_align)
  foreach(target IN LISTS ARGN)
    target_link_options(${target} PRIVATE ${KL_ANDROID_PAGE_LINK_OPTIONS})
  endforeach()
endfunction()
