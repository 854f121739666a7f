   var $imgs = $('#$ID$').find('img').hide();
   var count_$ID$ = 0;
   var current_$ID$ = 0;
   $imgs.each(function(i)
   {
      var $img = $(this);
      $('<img/>').bind('load error', function()
      {
         ++count_$ID$;
         if (count_$ID$ === $imgs.length)
         {
            $imgs.show();
            $('#$ID$').montage(
            {
               margin: 4,
               minw: 80,
               minh: 30,
               maxh: 200,
               fillLastRow: true,
               alternateHeight: false,
               alternateHeightRange:
            {
                  min: 120,
                  max: 280
               }
            });
            var arrMontage = [
            { "src" : "../images/lake.jpg", "href" : "", "alt" : "", "title" : "", "description" : ""},
            { "src" : "https://example.com/photos/river.jpg", "href" : "", "alt" : "River", "title" : "River", "description" : "Flowing water"},
            { "src" : "../images/hill.JPG", "href" : "", "alt" : "Hill", "title" : "Hill", "description" : "Green\x3Cbr>and\x3Cbr>steep"},
            { "src" : "../noext", "href" : "", "alt" : "No extension", "title" : "No extension", "description" : ""},
            { "src" : "../images/sunset.jpg", "href" : "page.html", "alt" : "Sunset", "title" : "Sunset", "description" : "Red sky"}            ];
            $('#$ID$-loadmore').show().bind('click', function()
            {
               var newimgs = '';
               var start = current_$ID$;
               var end = Math.min(current_$ID$+3, arrMontage.length);
               for (var i = start; i < end; i++)
               {
                  newimgs += '<a href="' + arrMontage[i].src + '" data-rel="$ID$">';
                  newimgs += '<img src="' + arrMontage[i].src + '" alt="' + arrMontage[i].alt + '"/>';
                  if (arrMontage[i].title || arrMontage[i].description)
                  {
                     newimgs += '<div class="caption">';
                     if (arrMontage[i].title)
                     {
                        newimgs += '<div class="title">' + arrMontage[i].title + '</div>';
                     }
                     if (arrMontage[i].description)
                     {
                        newimgs += '<div class="description">' + arrMontage[i].description + '</div>';
                     }
                     newimgs += '</div>';
                  }
                  newimgs += '</a>';
                  current_$ID$++;
               }
               if (current_$ID$ >= arrMontage.length)
               {
                  $('#$ID$-loadmore').hide();
               }
               var $newimages = $(newimgs);
               $newimages.imagesLoaded( function()
               {
                  $('#$ID$').append($newimages).montage('add', $newimages);
               });
            });
         }
      }).attr('src',$img.attr('src'));
   });
   $("a[data-rel='$ID$']").attr('rel', '$ID$');
   $('#$ID$').magnificPopup({delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}});
