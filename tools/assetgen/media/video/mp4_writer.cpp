/*
 * Encodes a Film into an MP4 through FFmpeg. WriteMp4 opens the container and creates one Track
 * per stream, then WriteSound and WritePictures cut their material into frames and hand them to
 * Track, which passes the encoded packets on to the shared container. The order is fixed: both
 * tracks exist before the header is written, and both are ended before the trailer. FFmpeg's
 * objects are held by Owned, so an exception from Check releases them on the way out.
 */
#include "assetgen/media/video/mp4_writer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace assetgen {
namespace {

// FFmpeg reports failure as a negative number; zero and positive results pass.
void Check(int result, const char* action) {
  if (result < 0) {
    throw std::runtime_error(std::string("The video encoder failed to ") + action);
  }
}

struct Release {
  void operator()(AVFormatContext* file) const {
    // The context does not close its file itself, so that comes first. If the file was never
    // opened, `pb` is null and closing does nothing.
    avio_closep(&file->pb);
    avformat_free_context(file);
  }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// One stream of the file, with its encoder.
class Track {
 public:
  Track(AVFormatContext* file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
      : _file(file), _stream(avformat_new_stream(file, nullptr)) {
    const AVCodec* codec = avcodec_find_encoder(id);
    Check(codec ? 0 : -1, "find a codec");
    _codec.reset(avcodec_alloc_context3(codec));
    // MP4 keeps the codec's setup data once in the file header instead of in the stream, and the
    // encoder has to know that before it is opened.
    _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    _codec->thread_count = 1;  // The bytes would depend on the number of threads.
    // Settings only count before the codec is opened, and the stream's description is only
    // complete after it.
    configure(*_codec);
    Check(avcodec_open2(_codec.get(), codec, nullptr), "open a codec");
    Check(avcodec_parameters_from_context(_stream->codecpar, _codec.get()), "describe a stream");
    _stream->time_base = _codec->time_base;
  }

  const AVCodecContext& Codec() const { return *_codec; }

  // No frame ends the stream.
  void Write(const AVFrame* frame) {
    Check(avcodec_send_frame(_codec.get(), frame), "take a frame");
    const Owned<AVPacket> packet(av_packet_alloc());
    // A frame may yield no packet or several. The loop ends when the encoder wants more input or,
    // after the closing null frame, has nothing left.
    while (avcodec_receive_packet(_codec.get(), packet.get()) == 0) {
      // Writing the header may replace the stream's time base with one that suits the container,
      // so the times are converted for each packet.
      av_packet_rescale_ts(packet.get(), _codec->time_base, _stream->time_base);
      packet->stream_index = _stream->index;
      // Takes over the packet's data and leaves the packet blank, ready for the next round.
      Check(av_interleaved_write_frame(_file, packet.get()), "write a packet");
    }
  }

 private:
  AVFormatContext* _file;
  AVStream* _stream;
  Owned<AVCodecContext> _codec;
};

void ConfigurePictures(AVCodecContext& codec, const Film& film) {
  codec.width = film.Width;
  codec.height = film.Height;
  // Colour is stored at half the width and height, so both sizes should be even.
  codec.pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one picture, which lets WritePictures use the index as the time stamp.
  codec.time_base = {1, film.FramesPerSecond};
  codec.max_b_frames = 0;
  // Preset and crf belong to the x264 encoder and have no field in the codec context; a lower crf
  // means better quality and a larger file.
  av_opt_set(codec.priv_data, "preset", "veryfast", 0);
  av_opt_set(codec.priv_data, "crf", "18", 0);
}

void ConfigureSound(AVCodecContext& codec) {
  av_channel_layout_default(&codec.ch_layout, 2);
  // Planar floats: each channel has its own plane, so WriteSound can copy Left and Right without
  // interleaving them.
  codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec.sample_rate = kSampleRate;
  codec.time_base = {1, kSampleRate};
  codec.bit_rate = 128000;
}

void WritePictures(Track& track, const Film& film) {
  const Owned<SwsContext> converter(sws_getContext(film.Width, film.Height, AV_PIX_FMT_RGBA,
                                                   film.Width, film.Height, AV_PIX_FMT_YUV420P,
                                                   SWS_BILINEAR, nullptr, nullptr, nullptr));
  // Six seconds at 24 pictures a second give indices 0 to 143, the last one drawn for about 5.96
  // seconds.
  for (int index = 0; index < film.Seconds * film.FramesPerSecond; ++index) {
    // Allocated anew for each picture, since the encoder may still hold a reference to the
    // previous one.
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = film.Width;
    frame->height = film.Height;
    frame->pts = index;
    Check(av_frame_get_buffer(frame.get(), 0), "allocate a picture");
    const std::vector<uint8_t> pixels =
        film.Picture(static_cast<float>(index) / film.FramesPerSecond);
    // RGBA is packed into a single plane, so the other entries stay null. A row takes 4 bytes per
    // pixel, 3840 for a width of 960.
    const uint8_t* planes[4] = {pixels.data()};
    const int strides[4] = {4 * film.Width};
    sws_scale(converter.get(), planes, strides, 0, film.Height, frame->data, frame->linesize);
    track.Write(frame.get());
  }
  track.Write(nullptr);
}

void WriteSound(Track& track, const Stereo& sound) {
  // Chosen by the encoder when it is opened; 1024 samples for AAC.
  const int size = track.Codec().frame_size;
  // Only full frames are written. Six seconds are 192000 samples, which make 187 frames and leave
  // out the last 512, or 16 milliseconds. Right must be as long as Left.
  for (size_t start = 0; start + size <= sound.Left.Samples.size(); start += size) {
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = size;
    frame->pts = static_cast<int64_t>(start);
    av_channel_layout_default(&frame->ch_layout, 2);
    Check(av_frame_get_buffer(frame.get(), 0), "allocate sound");
    std::copy_n(&sound.Left.Samples[start], size, reinterpret_cast<float*>(frame->data[0]));
    std::copy_n(&sound.Right.Samples[start], size, reinterpret_cast<float*>(frame->data[1]));
    track.Write(frame.get());
  }
  track.Write(nullptr);
}

}  // namespace

void WriteMp4(const std::filesystem::path& file, const Film& film) {
  av_log_set_level(AV_LOG_ERROR);
  std::filesystem::create_directories(file.parent_path());
  AVFormatContext* created = nullptr;
  Check(avformat_alloc_output_context2(&created, nullptr, "mp4", nullptr), "start a file");
  // Declared before the tracks, so it is destroyed after them; they point into it.
  const Owned<AVFormatContext> output(created);
  // Leaves out library versions and the like, so that the same film gives the same bytes.
  output->flags |= AVFMT_FLAG_BITEXACT;

  Track pictures(output.get(), AV_CODEC_ID_H264,
                 [&](auto& codec) { ConfigurePictures(codec, film); });
  Track sound(output.get(), AV_CODEC_ID_AAC, ConfigureSound);
  Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE), "open its file");
  Check(avformat_write_header(output.get(), nullptr), "write the header");
  // The sound can go first as a whole because the container sorts packets by time, holding them
  // back until the pictures arrive.
  WriteSound(sound, film.Sound);
  WritePictures(pictures, film);
  Check(av_write_trailer(output.get()), "finish the file");
}

}  // namespace assetgen
