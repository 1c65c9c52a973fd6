// The row loop of SoftwareBlend.cpp over one kind of vector register `V`: included there once
// for each instruction set, each time inside a namespace of its own that defines `V` (so that
// the AVX2 copy is compiled for AVX2 alone). Not a header of its own.

// The rule over vectors of pixels unpacked to 16-bit lanes (`s` already in the target's order).
struct Lanes {
  using R = V::R;
  R alphaLane;  // all ones in each pixel's fourth lane
  R mod;
  bool swap, targetAlpha;

  // x / 255 for every 16-bit x, as (x * 0x8081) >> 23.
  static R Div255(R x) { return V::Srl16<7>(V::MulHi16(x, V::Set16(static_cast<short>(0x8081)))); }
  static R Select(R mask, R yes, R no) { return V::Or(V::And(mask, yes), V::AndNot(mask, no)); }

  R Unmodulated(R s, R d) const {
    const R a = V::SpreadAlpha(s);
    const R inv = V::Sub16(V::Set16(255), a);
    const R rest = V::Srl16<8>(V::Mul16(d, inv));
    if (swap) {
      const R colour =
          V::Srl16<8>(V::Add16(V::Mul16(s, a), V::Mul16(d, V::Sub16(V::Set16(256), a))));
      return Select(alphaLane, V::Add16(s, rest), colour);
    }
    const R weight = Select(alphaLane, V::Set16(255), a);
    return V::Add16(V::Srl16<8>(V::Mul16(s, weight)), rest);
  }
  R Modulated(R s, R d) const {
    const R m = Div255(V::Mul16(s, mod));
    const R a = V::SpreadAlpha(m);
    const R colour = Select(alphaLane, a, Div255(V::Mul16(m, a)));
    const R out = V::Add16(colour, Div255(V::Mul16(V::Sub16(V::Set16(255), a), d)));
    return targetAlpha ? out : V::AndNot(alphaLane, out);
  }
  R Copied(R s) const {
    const R out = Div255(V::Mul16(s, mod));
    return targetAlpha ? out : V::AndNot(alphaLane, out);
  }
};

void BlitRowVector(const uint32_t* src, uint32_t* dst, int n, const BlitRule& r) {
  using R = V::R;
  const Lanes b{V::Lanes16(0, 0, 0, -1), V::Lanes16(r.mod[0], r.mod[1], r.mod[2], r.mod[3]), r.swap, r.targetAlpha};
  const bool modulated = r.modulated();
  const R zero = V::Zero();
  const R alphaByte = V::Set32(static_cast<int>(0xff000000u));
  const R keep = V::Set32(static_cast<int>(0xff00ff00u)), low = V::Set32(0xff);
  int i = 0;
  for (; i + V::kPixels <= n; i += V::kPixels) {
    R s = V::Load(src + i);
    const R d = V::Load(dst + i);
    if (r.swap)
      s = V::Or(V::And(s, keep), V::Or(V::And(V::Srl32<16>(s), low), V::Sll32<16>(V::And(s, low))));
    R out;
    if (!r.blend) {
      if (modulated) {
        out = V::Pack(b.Copied(V::Lo8(s)), b.Copied(V::Hi8(s)));
      } else if (r.targetAlpha) {
        out = s;
      } else {
        out = V::Or(V::AndNot(alphaByte, s), r.swap ? V::And(d, alphaByte) : zero);
      }
    } else if (modulated) {
      out = V::Pack(b.Modulated(V::Lo8(s), V::Lo8(d)), b.Modulated(V::Hi8(s), V::Hi8(d)));
    } else {
      const R a = V::Srl32<24>(s);
      const R clear = V::Eq32(a, zero), full = V::Eq32(a, low);
      if (V::AllSet(clear)) continue;  // nothing shows: the target stays
      if (V::AllSet(full)) {
        out = s;
      } else {
        out = V::Pack(b.Unmodulated(V::Lo8(s), V::Lo8(d)), b.Unmodulated(V::Hi8(s), V::Hi8(d)));
        out = Lanes::Select(clear, d, Lanes::Select(full, s, out));
      }
    }
    V::Store(dst + i, out);
  }
  for (; i < n; ++i) dst[i] = PlainPixel(src[i], dst[i], r);
}

