// Built as a module of its own, which uses nothing of the engine but its plain records.

#include <string>

#include "kestrel/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace kestrel {
namespace {

// One deleter for all the library's types, chosen by overload. Where a function takes the
// pointer's address to clear it, it clears only the parameter here, which is enough because the
// owner is letting go anyway.
struct Release {
  void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// The frames of one stream of a file.
class Track {
 public:
  // Each track opens the file for itself, so pictures and sound are read independently and neither
  // uses up the other's packets.
  bool Open(const std::string& path, AVMediaType type) {
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, path.c_str(), av_find_input_format("mp4"), nullptr) < 0) {
      return false;
    }
    _file.reset(file);
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
    if (index < 0) {
      return false;
    }
    _stream = file->streams[index];
    _codec.reset(avcodec_alloc_context3(codec));
    return avcodec_parameters_to_context(_codec.get(), _stream->codecpar) >= 0 &&
           avcodec_open2(_codec.get(), codec, nullptr) >= 0;
  }

  // Valid until the next call; none at the end, or where the file is damaged.
  const AVFrame* Next() {
    int result = 0;
    // The codec answers EAGAIN while it needs more data, so packets go in until a frame comes out.
    // One packet may yield no frame yet, or several, which later calls collect without reading the
    // file.
    while ((result = avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN)) {
      if (!Feed()) {
        return nullptr;
      }
    }
    return result == 0 ? _frame.get() : nullptr;
  }

  // Timestamps count units of the stream's time base: at 1/1000, a timestamp of 960 and a duration
  // of 40 give 1.0 second.
  double EndOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp + frame.pkt_duration) *
           av_q2d(_stream->time_base);
  }

 private:
  bool Feed() {
    const Owned<AVPacket> packet(av_packet_alloc());
    if (av_read_frame(_file.get(), packet.get()) < 0) {
      // An empty packet tells the codec to drain, so the frames it still holds come out before the
      // end. A read error takes the same path as the end of the file.
      return avcodec_send_packet(_codec.get(), nullptr) == 0;
    }
    // A packet of another stream is dropped but counts as success, so that Next goes on reading.
    return packet->stream_index != _stream->index ||
           avcodec_send_packet(_codec.get(), packet.get()) == 0;
  }

  Owned<AVFormatContext> _file;
  AVStream* _stream = nullptr;
  Owned<AVCodecContext> _codec;
  Owned<AVFrame> _frame{av_frame_alloc()};
};

// Appends the frame as interleaved 16-bit stereo at its own sample rate. The resampler sets itself
// up from the two frames at the first conversion and allocates the output, so only the format,
// rate and layout are filled in here. A frame that fails to convert adds nothing.
void AppendSound(SwrContext& resampler, const AVFrame& frame, AudioClip& clip) {
  const Owned<AVFrame> stereo(av_frame_alloc());
  stereo->format = AV_SAMPLE_FMT_S16;
  stereo->sample_rate = frame.sample_rate;
  av_channel_layout_default(&stereo->ch_layout, 2);
  if (swr_convert_frame(&resampler, stereo.get(), &frame) == 0) {
    const auto* samples = reinterpret_cast<const int16_t*>(stereo->data[0]);
    clip.Channels = 2;
    clip.SampleRate = frame.sample_rate;
    // The frame counts samples per channel, so 1024 of them are 2048 values.
    clip.Samples.insert(clip.Samples.end(), samples, samples + 2 * stereo->nb_samples);
  }
}

class FfmpegDecoder final : public IVideoDecoder {
 public:
  explicit FfmpegDecoder(std::string path) : _path(std::move(path)) {}

  bool Open() { return _pictures.Open(_path, AVMEDIA_TYPE_VIDEO); }

  void ReadSound(AudioClip& clip) override {
    Track sound;
    if (!sound.Open(_path, AVMEDIA_TYPE_AUDIO)) {
      return;
    }
    const Owned<SwrContext> resampler(swr_alloc());
    while (const AVFrame* frame = sound.Next()) {
      AppendSound(*resampler, *frame, clip);
    }
  }

  double NextPictureTime() const override { return _nextTime; }

  bool ReadPicture(Picture& picture) override {
    const AVFrame* frame = _pictures.Next();
    if (!frame) {
      return false;
    }
    // The end of this picture is the time at which the next is due. The initial 0 makes the first
    // picture due at once.
    _nextTime = _pictures.EndOf(*frame);
    // The call either returns the same context, when size and format are unchanged, or frees it
    // and makes another. Ownership is therefore released to it first, or the old context would be
    // freed twice.
    _converter.reset(sws_getCachedContext(_converter.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), frame->width,
                                          frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                          nullptr, nullptr));
    if (_converter) {
      Convert(*frame, picture);
    }
    return _converter != nullptr;
  }

 private:
  void Convert(const AVFrame& frame, Picture& picture) const {
    constexpr size_t kOverrun = 64;  // The converter writes whole vector registers.
    picture.Width = frame.width;
    picture.Height = frame.height;
    const size_t count = static_cast<size_t>(frame.width) * frame.height;
    // At 640 by 360 this makes 230400 pixels and 64 to spare; the second resize drops the spare
    // ones once the rows are written.
    picture.Pixels.resize(count + kOverrun);
    uint8_t* planes[4] = {&picture.Pixels[0].r};
    const int strides[4] = {4 * frame.width};
    sws_scale(_converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    picture.Pixels.resize(count);
  }

  std::string _path;
  Track _pictures;
  Owned<SwsContext> _converter;
  double _nextTime = 0;
};

}  // namespace

IVideoDecoder* KestrelOpenVideo(const char* file) {
  av_log_set_level(AV_LOG_QUIET);
  auto decoder = std::make_unique<FfmpegDecoder>(file);
  // Ownership passes to the caller only on success; otherwise the decoder is deleted here.
  return decoder->Open() ? decoder.release() : nullptr;
}

}  // namespace kestrel
