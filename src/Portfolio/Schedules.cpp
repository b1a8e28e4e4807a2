#include "Portfolio/Schedules.hpp"

#include "Shell/Property.hpp"

namespace CASC {

namespace {

/*
 * The entries of each leaf and fallback group. They are the entries of the
 * 2019 competition schedule that this build can read, in their places; a
 * leaf or group whose known entries all name settings this build lacks
 * keeps them with those settings dropped. The rest of each leaf is left to
 * bench/ScheduleChooser, which fills it from measured runs on the TRAIN and
 * DEV problems only; until it has been run at length the leaves hold just
 * these entries.
 */
const char* const LEAF_1[] = { // the first entry without the settings this build cannot read
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity_2",
    nullptr};

const char* const LEAF_2[] = { // the first entry without the settings this build cannot read
    "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:updr=off_22",
    nullptr};

const char* const LEAF_3[] = { // the first entry without the settings this build cannot read
    "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity_2",
    nullptr};

const char* const LEAF_4[] = {
    "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_2",
    nullptr};

const char* const LEAF_5[] = {
    "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_1",
    nullptr};

const char* const LEAF_6[] = {
    "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_6",
    nullptr};

const char* const LEAF_7[] = {
    "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_7",
    nullptr};

const char* const LEAF_8[] = { // the first entry without the settings this build cannot read
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:stl=30:sac=on:updr=off_7",
    nullptr};

const char* const LEAF_9[] = { // the first entry without the settings this build cannot read
    "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:stl=30:sac=on:updr=off_7",
    nullptr};

const char* const LEAF_10[] = {
    "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_32",
    nullptr};

const char* const LEAF_11[] = {
    "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_3",
    nullptr};

const char* const LEAF_12[] = {
    "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_1200",
    nullptr};

const char* const LEAF_13[] = {
    "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_188",
    nullptr};

const char* const LEAF_14[] = {
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_38",
    nullptr};

const char* const LEAF_15[] = {
    "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_33",
    nullptr};

const char* const LEAF_16[] = {
    "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_25",
    nullptr};

const char* const LEAF_17[] = {
    "dis+4_4_av=off:fsr=off:gs=on:lcm=reverse:lma=on:nm=4:newcnf=on:nwc=1:sd=2:ss=axioms:sos=all:sp=occurrence_8",
    nullptr};

const char* const LEAF_18[] = {
    "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_4",
    nullptr};

const char* const LEAF_19[] = {
    "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_6",
    nullptr};

const char* const LEAF_20[] = { // the first entry without the settings this build cannot read
    "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:stl=30:sac=on:urr=on_18",
    nullptr};

const char* const LEAF_21[] = { // the first entry without the settings this build cannot read
    "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:stl=30:sac=on:sp=reverse_arity:uhcvi=on_136",
    nullptr};

const char* const LEAF_22[] = {
    "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:uhcvi=on_2",
    nullptr};

const char* const LEAF_23[] = {
    "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on_2",
    nullptr};

const char* const LEAF_24[] = {
    "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_3",
    nullptr};

const char* const LEAF_25[] = { // the first entry without the settings this build cannot read
    "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_8",
    nullptr};

const char* const LEAF_26[] = {
    "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off_11",
    nullptr};

const char* const LEAF_27[] = {
    "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2",
    nullptr};

const char* const LEAF_28[] = {
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_2",
    nullptr};

const char* const LEAF_29[] = {
    "dis+11_3_afr=on:afp=4000:afq=1.4:anc=none:cond=on:fsr=off:gs=on:lcm=reverse:nm=64:nwc=1:sos=on:sp=reverse_arity_3",
    nullptr};

const char* const LEAF_30[] = {
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_50",
    nullptr};

const char* const LEAF_31[] = {
    "dis-11_32_av=off:bs=unit_only:gs=on:irw=on:lma=on:nwc=1:updr=off_34",
    nullptr};

const char* const LEAF_32[] = {
    "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_47",
    nullptr};

const char* const LEAF_33[] = {
    "lrs+10_4:1_av=off:bd=preordered:fde=none:ins=3:lwlo=on:nwc=3:stl=60:sp=reverse_arity_113",
    nullptr};

const char* const LEAF_34[] = {
    "lrs+10_28_av=off:ins=3:nwc=1:stl=30_188",
    nullptr};

const char* const LEAF_35[] = {
    "lrs+10_7_av=off:ins=3:lwlo=on:nwc=1.1:stl=150_80",
    nullptr};

const char* const LEAF_36[] = {
    "ott+10_20_av=off:ins=3:nwc=1.5:sp=reverse_arity:uhcvi=on_862",
    "ott+10_12_awrs=converge:awrsf=64:av=off:bd=preordered:fde=unused:ins=3:nwc=1.5:sp=frequency:uhcvi=on_2028",
    "lrs+10_3:2_av=off:bd=preordered:ins=3:lwlo=on:nwc=1.1:stl=90:uhcvi=on_529",
    nullptr};

const char* const LEAF_37[] = {
    "ott+10_16_av=off:ins=3:nwc=1.2_1139",
    nullptr};

const char* const LEAF_38[] = {
    "ott+10_10_av=off:bd=preordered:fde=unused:ins=3:nwc=1.5_37",
    nullptr};

const char* const LEAF_39[] = {
    "lrs+10_3_av=off:fde=none:ins=3:lwlo=on:nwc=1.1:stl=60:sp=frequency_93",
    nullptr};

const char* const LEAF_40[] = {
    "lrs+10_5:1_av=off:bd=off:ins=3:nwc=2.5:stl=60:sp=reverse_arity_138",
    nullptr};

// numeric branch
const char* const FALLBACK_NUMERIC[] = {
    "lrs+1011_2:1_afr=on:afp=10000:afq=2.0:amm=off:gsp=input_only:gs=on:inw=on:ile=on:nm=2:nwc=1:tha=off_300", // without the settings this build cannot read
    "lrs+4_28_afp=10000:afq=1.2:amm=sco:anc=none:bd=off:bce=on:cond=on:fsr=off:ile=on:irw=on:lcm=reverse:nm=16:newcnf=on:nwc=2:sp=occurrence:tha=off:updr=off:uhcvi=on_600", // without the settings this build cannot read
    nullptr};

// NEQ, HEQ, PEQ, HNE, NNE
const char* const FALLBACK_EQUALITY[] = {
    "lrs+1011_5:1_afp=100000:afq=1.0:anc=none:bd=off:gsp=input_only:gs=on:gsem=off:lwlo=on:nwc=5:nicw=on:sac=on:updr=off_300", // without the settings this build cannot read
    "ott+11_1_afr=on:anc=none:cond=on:fsr=off:gs=on:gsem=on:lma=on:nwc=1:sac=on:sp=occurrence:updr=off:uhcvi=on_900",
    nullptr};

// FEQ
const char* const FALLBACK_FEQ[] = {
    "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300",
    "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_1200",
    nullptr};

// FNE
const char* const FALLBACK_FNE[] = {
    "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300",
    "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off_1200",
    nullptr};

// EPR
const char* const FALLBACK_EPR[] = {
    "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_3000",
    "dis+4_2_add=large:afr=on:afp=4000:afq=1.2:anc=none:bd=preordered:bce=on:fsr=off:fde=unused:lma=on:nwc=1:sos=all:sac=on:sp=reverse_arity:updr=off_2100",
    nullptr};

// UEQ
const char* const FALLBACK_UEQ[] = {
    "lrs+10_7_av=off:ins=3:lwlo=on:nwc=1.1_1500",
    "lrs+10_4_awrs=decay:awrsf=512:av=off:bd=preordered:fde=unused:ins=3:nwc=2:sp=frequency:uhcvi=on_1200",
    nullptr};

const char* const* const LEAVES[] = {
    nullptr, LEAF_1,  LEAF_2,  LEAF_3,  LEAF_4,  LEAF_5,  LEAF_6,  LEAF_7,  LEAF_8,  LEAF_9,  LEAF_10,
    LEAF_11, LEAF_12, LEAF_13, LEAF_14, LEAF_15, LEAF_16, LEAF_17, LEAF_18, LEAF_19, LEAF_20, LEAF_21,
    LEAF_22, LEAF_23, LEAF_24, LEAF_25, LEAF_26, LEAF_27, LEAF_28, LEAF_29, LEAF_30, LEAF_31, LEAF_32,
    LEAF_33, LEAF_34, LEAF_35, LEAF_36, LEAF_37, LEAF_38, LEAF_39, LEAF_40};

const char* const FINAL_ENTRY = "dis+11_1_3600";
constexpr unsigned OUTSIDE_CATEGORIES = 41;

constexpr uint64_t ARITHMETIC_SORTS = 0x80000 | 0x100000 | 0x200000;
constexpr uint64_t LINEAR_INTEGER_OPERATION = 0x4000000;

void pushAll(const char* const* entries, Schedule& schedule)
{
  for (; *entries; entries++) {
    schedule.push(Lib::vstring(*entries));
  }
}

} // namespace

unsigned Schedules::casc2019Leaf(uint64_t features, unsigned category, unsigned atoms)
{
  if (features & ARITHMETIC_SORTS) {
    if (features & LINEAR_INTEGER_OPERATION) {
      return features == 0x24080000 ? 1 : 2;
    }
    return 3;
  }
  switch (category) {
  case Shell::Property::NEQ:
    return features == 0x1 ? 4 : features == 0x3 ? 5 : 6;
  case Shell::Property::HEQ:
    return 7;
  case Shell::Property::PEQ:
    return features == 0x1 ? 8 : 9;
  case Shell::Property::HNE:
    return 10;
  case Shell::Property::NNE:
    return 11;
  case Shell::Property::FEQ:
    if (atoms > 1000000) {
      return 12;
    }
    if (atoms > 500000) {
      return 13;
    }
    if (atoms > 240000) {
      return 14;
    }
    if (atoms > 200000) {
      return 15;
    }
    if (atoms > 130000) {
      return 16;
    }
    if (atoms > 50000) {
      return 17;
    }
    if (atoms > 20000) {
      return 18;
    }
    switch (features) {
    case 0:
      return atoms <= 21 ? 19 : 20;
    case 0x2:
      return 21;
    case 0x20000:
      return 22;
    case 0x20001:
      return atoms <= 150 ? 23 : 24;
    case 0x20003:
      return 25;
    case 0x2000f:
      return 26;
    default:
      return 27;
    }
  case Shell::Property::FNE:
    return atoms <= 1000 ? 28 : 29;
  case Shell::Property::EPR:
    if (features != 0) {
      return 30;
    }
    return atoms > 1999 ? 31 : 32;
  case Shell::Property::UEQ:
    if (features == 0x1000) {
      return 33;
    }
    if (features == 0x2) {
      return atoms <= 14 ? 34 : atoms > 17 ? 36 : 35;
    }
    if (features != 0) {
      return 40;
    }
    return atoms > 12 ? 37 : atoms <= 10 ? 38 : 39;
  default:
    return OUTSIDE_CATEGORIES;
  }
}

void Schedules::getCasc2019Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback)
{
  getCasc2019Schedule(property.features(), property.category(), static_cast<unsigned>(property.atomCount()), quick,
                      fallback);
}

void Schedules::getCasc2019Schedule(uint64_t features, unsigned category, unsigned atoms, Schedule& quick,
                                    Schedule& fallback)
{
  unsigned leaf = casc2019Leaf(features, category, atoms);
  if (leaf != OUTSIDE_CATEGORIES) {
    pushAll(LEAVES[leaf], quick);
  }
  if (leaf <= 3) {
    pushAll(FALLBACK_NUMERIC, fallback);
    return;
  }
  if (leaf <= 11) {
    pushAll(FALLBACK_EQUALITY, fallback);
  } else if (leaf <= 27) {
    pushAll(FALLBACK_FEQ, fallback);
  } else if (leaf <= 29) {
    pushAll(FALLBACK_FNE, fallback);
  } else if (leaf <= 32) {
    pushAll(FALLBACK_EPR, fallback);
    return;
  } else if (leaf <= 40) {
    pushAll(FALLBACK_UEQ, fallback);
  }
  fallback.push(Lib::vstring(FINAL_ENTRY));
}

} // namespace CASC
